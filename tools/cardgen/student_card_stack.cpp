/*
 * Builds a reproducible stack of student cards from one seed. Each card gets the next class and
 * number key, random single-option answers, random scores and random point marks. With probability
 * fault_fraction a card also gets one fault drawn from those the layout can show. PossibleFaults
 * decides which faults apply, and the switch applies the chosen one by editing the card's content.
 * All draws come from one SeededRandom in a fixed order, so any change to the number or order of
 * draws changes every later card for the same seed.
 */
#include "tools/cardgen/student_card_stack.h"

#include <algorithm>
#include <bit>

#include "core/layout_items.h"
#include "tools/cardgen/seeded_random.h"
#include "tools/cardgen/student_card_marks.h"

namespace tallyo::cardgen {
namespace {

namespace items = student_items;

// Five faults apply to every layout, and the others only when the layout has their field.
// kTwoPointMarks also needs unsummed point marks, at least one scored question and at least two
// integer marks, which the draws for that fault depend on.
std::vector<CardFault> PossibleFaults(const LayoutRecord& layout) {
  std::vector<CardFault> faults = {CardFault::kBlankClassDigit, CardFault::kTwoMarksNumber,
                                   CardFault::kSeveralOptions, CardFault::kStrayMark,
                                   CardFault::kDuplicateKey};
  if (layout.Item(items::kWrittenScore.integer.column) != 0) {
    faults.push_back(CardFault::kBlankScoreTens);
  }
  if (layout.Item(items::kSubject.column) != 0) faults.push_back(CardFault::kBlankSubject);
  bool has_absence = false;
  for (const auto& mark : items::kAbsenceMarks) has_absence |= layout.Item(mark.cell.column) != 0;
  if (has_absence) faults.push_back(CardFault::kAbsentWithAnswers);
  const PointMarkItems& integer = items::kIntegerPointMarks;
  bool single_point_marks =
      layout.Setting(items::kPointMarksSetting) == 0 &&
      layout.Item(items::kScoredQuestionCount) >= 1 && layout.Item(items::kScoredBlockCount) >= 1 &&
      layout.Item(items::kScoredQuestionsPerBlock) >= 1 && layout.Item(integer.start.column) != 0 &&
      std::min(layout.Item(integer.total), kMostPointMarks) >= 2;
  if (single_point_marks) faults.push_back(CardFault::kTwoPointMarks);
  return faults;
}

// Point marks of one part: one mark (or none) where one mark is allowed,
// any few of them where marks are summed.
uint64_t RandomPointMarks(SeededRandom& random, int mark_count, bool summed) {
  // Unsummed: m runs over 0..mark_count, and m == mark_count means no mark. With 3 marks the four
  // outcomes are bits 1, 2, 4 or nothing. Summed: each mark is set with chance 0.3.
  if (mark_count <= 0) return 0;
  if (!summed) {
    int m = random.Below(mark_count + 1);
    return m == mark_count ? 0 : uint64_t{1} << m;
  }
  uint64_t bits = 0;
  for (int m = 0; m < mark_count; ++m) {
    if (random.Chance(0.3)) bits |= uint64_t{1} << m;
  }
  return bits;
}

// A random cell of the sheet's columns that no field of the layout uses.
CellPosition FreeCell(SeededRandom& random, const Sheet& footprint) {
  // Scans only the footprint's first `columns` columns. When every cell is used, (columns, 1) is
  // returned even though a field uses it.
  std::vector<CellPosition> free;
  int columns = std::clamp(footprint.columns, 1, kSheetColumns);
  for (int column = 1; column <= columns; ++column) {
    for (int line = 1; line <= kSheetLines; ++line) {
      if (!footprint.IsMarked(column, line)) free.push_back({column, line});
    }
  }
  if (free.empty()) return {columns, 1};
  return free[static_cast<size_t>(random.Below(static_cast<int>(free.size())))];
}

// The answer set with one more option than the single one it holds.
int WithSecondOption(SeededRandom& random, int answer_set, int options) {
  // The first option is the set's lowest bit, and the offset 1..options-1 never lands on it again.
  // For example, first 2, options 5 and a draw of 3 give (2+1+3)%5 = 1.
  int first = std::countr_zero(static_cast<unsigned>(answer_set));
  int second = (first + 1 + random.Below(options - 1)) % options;
  return answer_set | (1 << second);
}

}  // namespace

int HighestMarkableClass(const LayoutRecord& layout) {
  int positions = layout.Item(items::kClassFirstDigitMarks);
  // A one-digit class can reach positions-1. A two-digit class can reach positions*10-1, so 3
  // first-digit marks give 29. The result is clamped to 1..kMostClasses.
  int highest = layout.Item(items::kClassDigits) == 1 ? positions - 1 : positions * 10 - 1;
  return std::clamp(highest, 1, kMostClasses);
}

std::vector<GeneratedCard> GenerateStudentCardStack(const LayoutRecord& layout,
                                                    const StackOptions& options) {
  SeededRandom random(options.seed);
  const std::vector<CardFault> faults = PossibleFaults(layout);
  const int questions = std::min(layout.Item(items::kQuestionCount), kMostQuestions);
  const int options_per_question = layout.Setting(items::kOptionCountSetting) == 0 ? 4 : 5;
  const int per_question_scores =
      std::min(layout.Item(items::kScoredQuestionCount), kMostWrittenQuestions);
  const int integer_marks = std::min(layout.Item(items::kIntegerPointMarks.total), kMostPointMarks);
  const int decimal_marks = std::min(layout.Item(items::kDecimalPointMarks.total), kMostPointMarks);
  const bool summed = layout.Setting(items::kPointMarksSetting) == 1;
  const int per_class = std::max(options.students_per_class, 1);
  const int classes = HighestMarkableClass(layout);
  // Computed once for the whole stack, for placing stray marks.
  const Sheet footprint = LayoutFootprint(layout);

  std::vector<GeneratedCard> stack;
  stack.reserve(static_cast<size_t>(std::max(options.count, 0)));
  for (int i = 0; i < options.count; ++i) {
    GeneratedCard generated;
    StudentCardContent& card = generated.content;
    card.grade = options.grade;
    card.department = options.department;
    card.subject = options.subject;
    // Class numbers wrap after `classes` classes. With per_class 30, card 65 is class 3, number 6.
    card.class_number = 1 + (i / per_class) % classes;
    card.number = 1 + i % per_class;
    for (int q = 0; q < questions; ++q) {
      // Exactly one option per question, so a several-options fault stands out.
      card.answers[static_cast<size_t>(q)] = 1 << random.Below(options_per_question);
    }
    card.written_score = random.Below(400);
    card.other_score = random.Below(200);
    for (int q = 0; q < per_question_scores; ++q) {
      card.integer_point_marks[static_cast<size_t>(q)] =
          RandomPointMarks(random, integer_marks, summed);
      card.decimal_point_marks[static_cast<size_t>(q)] =
          RandomPointMarks(random, decimal_marks, summed);
    }

    // Chance draws even when fault_fraction is 0, so the sequence of draws does not depend on it.
    if (random.Chance(options.fault_fraction)) {
      generated.fault = faults[static_cast<size_t>(random.Below(static_cast<int>(faults.size())))];
    }
    using Kind = DigitFault::Kind;
    switch (generated.fault) {
      case CardFault::kNone:
        break;
      case CardFault::kBlankClassDigit:
        card.digit_faults.push_back(
            {DigitField::kClass, layout.Item(items::kClassDigits) == 1 ? 0 : 1, Kind::kBlank});
        break;
      case CardFault::kTwoMarksNumber:
        card.digit_faults.push_back({DigitField::kNumber, 1, Kind::kTwoMarks});
        break;
      case CardFault::kBlankScoreTens:
        // A units digit is needed for the text to stay faulty ("B7.0").
        card.written_score = 10 + random.Below(90);
        card.digit_faults.push_back({DigitField::kWrittenScore, 0, Kind::kBlank});
        break;
      case CardFault::kBlankSubject:
        card.digit_faults.push_back({DigitField::kSubject, 0, Kind::kBlank});
        card.digit_faults.push_back({DigitField::kSubject, 1, Kind::kBlank});
        break;
      case CardFault::kAbsentWithAnswers: {
        std::vector<int> codes;
        for (const auto& mark : items::kAbsenceMarks) {
          if (layout.Item(mark.cell.column) != 0) codes.push_back(mark.absence);
        }
        // Not empty, because this fault is offered only when some absence mark has a column.
        card.absence = codes[static_cast<size_t>(random.Below(static_cast<int>(codes.size())))];
        // Only the first few questions answered, as a student who left early.
        int answered = 1 + random.Below(std::max(questions, 1));
        for (int q = answered; q < questions; ++q) card.answers[static_cast<size_t>(q)] = 0;
        break;
      }
      case CardFault::kTwoPointMarks: {
        // Two adjacent integer marks m and m+1, with m in 0..integer_marks-2; PossibleFaults
        // guarantees at least two marks and one scored question.
        size_t q = static_cast<size_t>(random.Below(per_question_scores));
        int m = random.Below(integer_marks - 1);
        card.integer_point_marks[q] = (uint64_t{1} << m) | (uint64_t{1} << (m + 1));
        break;
      }
      case CardFault::kSeveralOptions:
        if (questions >= 3) {
          // q lies in 0..questions-3, so the cleared question q+1 is never the last one.
          size_t q = static_cast<size_t>(random.Below(questions - 2));
          card.answers[q] = WithSecondOption(random, card.answers[q], options_per_question);
          card.answers[q + 1] = 0;
        }
        break;
      case CardFault::kStrayMark:
        card.stray_marks.push_back(FreeCell(random, footprint));
        break;
      case CardFault::kDuplicateKey:
        // The first card has no card before it to copy, so the fault is dropped. Its draw has
        // still been used.
        if (stack.empty()) {
          generated.fault = CardFault::kNone;
        } else {
          card.class_number = stack.back().content.class_number;
          card.number = stack.back().content.number;
        }
        break;
    }
    stack.push_back(std::move(generated));
  }
  return stack;
}

}  // namespace tallyo::cardgen
