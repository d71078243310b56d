#include "tools/cardgen/score_card_stack.h"

#include <algorithm>

#include "core/card_limits.h"
#include "core/layout_items.h"

#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/seeded_random.h"

namespace tallyo::cardgen {
namespace {

namespace items = score_items;

constexpr int kMostNumberGroup = 8;

int StudentsPerCard(const LayoutRecord& layout) {
  return std::min(layout.Item(items::kStudentsPerCard), kScoreCardSlots);
}

// The first number group whose cards start beyond 75 and that the layout
// can mark and the screen takes as a group; -1 when there is none.
int GroupBeyondTheClass(const LayoutRecord& layout) {
  const int per_card = StudentsPerCard(layout);
  if (layout.Item(items::kNumberGroup.column) == 0 || per_card == 0) return -1;
  const int group = kMostNumbers / per_card + 1;
  return group <= kMostNumberGroup && group < layout.Item(items::kNumberGroupMarks) ? group : -1;
}

// The highest class (at most 30) the class field can hold.
int HighestClass(const LayoutRecord& layout) {
  const int positions = layout.Item(items::kClassFirstDigitMarks);
  const int highest = layout.Item(items::kClassDigits) == 1 ? positions - 1 : positions * 10 - 1;
  return std::clamp(highest, 1, kMostClasses);
}

std::vector<ScoreCardFault> PossibleFaults(const LayoutRecord& layout) {
  std::vector<ScoreCardFault> faults = {
      ScoreCardFault::kBlankScoreUnits, ScoreCardFault::kTwoMarksScore,
      ScoreCardFault::kBlankClassDigit, ScoreCardFault::kClassOutOfRange,
      ScoreCardFault::kDuplicateCard};
  if (GroupBeyondTheClass(layout) >= 0) faults.push_back(ScoreCardFault::kNumberGroupBeyond);
  return faults;
}

// A score as teachers write them: mostly whole or half points, now and then
// full marks, a zero or nobody. Only scores the layout can mark.
int RandomScore(SeededRandom& random, const LayoutRecord& layout) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    int roll = random.Below(100);
    int tenths = roll < 5    ? -1
                 : roll < 9  ? 1000
                 : roll < 12 ? 0
                             : 10 * random.Below(100) + 5 * random.Below(2);
    if (tenths < 0 || ScoreMarkingFor(layout, tenths)) return tenths;
  }
  return -1;
}

}  // namespace

std::vector<GeneratedScoreCard> GenerateScoreCardStack(const LayoutRecord& layout,
                                                       const ScoreStackOptions& options) {
  SeededRandom random(options.seed);
  const std::vector<ScoreCardFault> faults = PossibleFaults(layout);
  const int per_card = StudentsPerCard(layout);
  const int per_class = std::clamp(options.students_per_class, 1, kMostNumbers);
  // The cards one class needs; a layout without a number group has one per class.
  int groups = per_card == 0 ? 1 : (per_class + per_card - 1) / per_card;
  if (layout.Item(items::kNumberGroup.column) == 0) groups = 1;
  groups =
      std::clamp(groups, 1, std::min(layout.Item(items::kNumberGroupMarks), kMostNumberGroup + 1));
  const int classes = HighestClass(layout);

  std::vector<GeneratedScoreCard> stack;
  stack.reserve(static_cast<size_t>(std::max(options.count, 0)));
  for (int i = 0; i < options.count; ++i) {
    GeneratedScoreCard generated;
    ScoreCardContent& card = generated.content;
    card.grade = options.grade;
    card.department = options.department;
    card.subject = options.subject;
    card.class_number = 1 + (i / groups) % classes;
    card.number_group = layout.Item(items::kNumberGroup.column) == 0 ? 0 : i % groups;
    generated.intended_class = card.class_number;
    for (int slot = 1; slot <= per_card; ++slot) {
      int number = card.number_group * per_card + slot;
      if (number <= per_class)
        card.scores[static_cast<size_t>(slot - 1)] = RandomScore(random, layout);
    }

    if (random.Chance(options.fault_fraction)) {
      generated.fault = faults[static_cast<size_t>(random.Below(static_cast<int>(faults.size())))];
    }
    switch (generated.fault) {
      case ScoreCardFault::kNone:
        break;
      case ScoreCardFault::kBlankScoreUnits:
      case ScoreCardFault::kTwoMarksScore: {
        if (per_card == 0) {
          generated.fault = ScoreCardFault::kNone;
          break;
        }
        // A two-digit score, so a blank units digit leaves a faulty "x ".
        generated.faulty_slot = 1 + random.Below(per_card);
        card.scores[static_cast<size_t>(generated.faulty_slot - 1)] = 10 * (10 + random.Below(90));
        DigitMark marking = generated.fault == ScoreCardFault::kBlankScoreUnits
                                ? DigitMark::kBlank
                                : DigitMark::kTwoMarks;
        card.digit_faults.push_back({ScoreDigitField::kScore, 1, generated.faulty_slot, marking});
        break;
      }
      case ScoreCardFault::kBlankClassDigit: {
        // The units digit, or the only digit of a one-digit class.
        const int last_digit = layout.Item(items::kClassDigits) == 1 ? 0 : 1;
        card.digit_faults.push_back({ScoreDigitField::kClass, last_digit, 0, DigitMark::kBlank});
        break;
      }
      case ScoreCardFault::kClassOutOfRange:
        card.class_number = 0;
        break;
      case ScoreCardFault::kNumberGroupBeyond:
        card.number_group = GroupBeyondTheClass(layout);
        break;
      case ScoreCardFault::kDuplicateCard:
        // Only a card that was entered as it stands can be repeated.
        if (stack.empty() || stack.back().fault != ScoreCardFault::kNone) {
          generated.fault = ScoreCardFault::kNone;
        } else {
          card.class_number = stack.back().content.class_number;
          card.number_group = stack.back().content.number_group;
          generated.intended_class = card.class_number;
        }
        break;
    }
    stack.push_back(std::move(generated));
  }
  return stack;
}

}  // namespace tallyo::cardgen
