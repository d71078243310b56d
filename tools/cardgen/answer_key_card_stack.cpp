#include "tools/cardgen/answer_key_card_stack.h"

#include <algorithm>
#include <map>

#include "answerkey/answer_key_layout.h"
#include "core/card_limits.h"
#include "core/layout_items.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/seeded_random.h"

namespace tallyo::cardgen {
namespace {

namespace items = answer_key_items;

// Points a question or written item may carry, in tenths.
constexpr int kMostPoints = 255;
constexpr int kMostDecimal = 9;

// The marks (integer part, decimal part) of every number of points the
// layout's point marks can give, from 0 up to 25.5 points.
using PointMarksByPoints = std::map<int, std::pair<uint64_t, uint64_t>>;

PointMarksByPoints PointMarksOf(const PointMarkValues& values) {
  PointMarksByPoints by_points;
  const auto integer_choices = PointMarkChoices(values.integer, values.summed);
  const auto decimal_choices = PointMarkChoices(values.decimal, values.summed);
  for (const auto& [integer_marks, integer_value] : integer_choices) {
    for (const auto& [decimal_marks, decimal_value] : decimal_choices) {
      const int tenths = integer_value + decimal_value;
      if (decimal_value > kMostDecimal || tenths > kMostPoints) continue;
      by_points.try_emplace(tenths, integer_marks, decimal_marks);
    }
  }
  return by_points;
}

// Marks of random points above 0 (none when the layout can give none).
std::pair<uint64_t, uint64_t> RandomPointMarks(SeededRandom& random,
                                               const PointMarksByPoints& by_points) {
  std::vector<std::pair<uint64_t, uint64_t>> marks;
  for (const auto& [tenths, choice] : by_points) {
    if (tenths > 0) marks.push_back(choice);
  }
  if (marks.empty()) return {0, 0};
  return marks[static_cast<size_t>(random.Below(static_cast<int>(marks.size())))];
}

// Two marks of a part where only one may be used: the first worth something,
// so the second is refused. Nothing when the part has no such pair.
uint64_t TwoMarks(const std::vector<int>& values) {
  for (size_t m = 0; m + 1 < values.size() && m + 1 < 64; ++m) {
    if (values[m] > 0) return (uint64_t{1} << m) | (uint64_t{1} << (m + 1));
  }
  return 0;
}

// Decimal marks worth more than .9: two marks where only one may be used,
// all of them where they add up (when that is enough).
uint64_t DecimalAboveNine(const PointMarkValues& values) {
  if (!values.summed) return TwoMarks(values.decimal);
  int sum = 0;
  uint64_t bits = 0;
  for (size_t m = 0; m < values.decimal.size(); ++m) {
    sum += values.decimal[m];
    bits |= uint64_t{1} << m;
    if (sum > kMostDecimal) return bits;
  }
  return 0;
}

class StackGenerator {
 public:
  StackGenerator(const LayoutRecord& layout, const AnswerKeyStackOptions& options)
      : layout_(layout),
        options_(options),
        settings_(AnswerKeySettingsOf(layout)),
        random_(options.seed),
        question_points_(QuestionPointValues(layout)),
        question_marks_(PointMarksOf(question_points_)),
        written_marks_(PointMarksOf(WrittenItemPointValues(layout))) {
    const bool answers = QuestionCount() > 0;
    if (answers) faults_.push_back(AnswerKeyFault::kMissingFirstPoints);
    if (answers && question_points_.integer.size() >= 2 && settings_.one_point_mark &&
        TwoMarks(question_points_.integer) != 0) {
      faults_.push_back(AnswerKeyFault::kTwoPointMarks);
    }
    if (answers && DecimalAboveNine(question_points_) != 0) {
      faults_.push_back(AnswerKeyFault::kDecimalAboveNine);
    }
    faults_.push_back(AnswerKeyFault::kBlankSubjectDigit);
    faults_.push_back(AnswerKeyFault::kOtherGrade);
    if (layout.Item(items::kWrittenFullMarks.integer.column) != 0) {
      faults_.push_back(AnswerKeyFault::kTwoMarksFullMarks);
    }
    faults_.push_back(AnswerKeyFault::kDuplicateSubject);
  }

  std::vector<GeneratedAnswerKeyCard> Generate() {
    std::vector<GeneratedAnswerKeyCard> stack;
    stack.reserve(static_cast<size_t>(std::max(options_.count, 0)));
    for (int i = 0; i < options_.count; ++i) {
      GeneratedAnswerKeyCard generated;
      generated.content = RandomCard(i);
      if (random_.Chance(options_.fault_fraction)) {
        generated.fault =
            faults_[static_cast<size_t>(random_.Below(static_cast<int>(faults_.size())))];
      }
      if (generated.fault == AnswerKeyFault::kDuplicateSubject && stack.empty()) {
        generated.fault = AnswerKeyFault::kNone;
      }
      PutFault(generated, stack);
      stack.push_back(std::move(generated));
    }
    return stack;
  }

 private:
  // The questions the card can answer: none without answer marks.
  int QuestionCount() const {
    return layout_.Item(items::kAnswers.column) != 0 ? AnswerKeyQuestionCount(layout_) : 0;
  }

  AnswerKeyCardContent RandomCard(int index) {
    AnswerKeyCardContent card;
    card.grade = options_.grade;
    card.subject = 1 + (options_.first_subject - 1 + index) % 99;
    const int department = std::clamp(options_.department, 1, 30);
    if (settings_.department_code) {
      card.department = department;
    } else {
      // The card's department, and now and then the next one on the card too.
      card.department = 1 << (department - 1);
      if (department < layout_.Item(items::kDepartmentCount) && random_.Chance(0.3)) {
        card.department |= card.department << 1;
      }
    }
    card.written_full_marks = random_.Chance(0.1) ? -1 : random_.Below(400);
    card.other_full_marks = random_.Chance(0.1) ? -1 : random_.Below(200);

    // Most cards answer every question; some stop early, and a few leave a
    // question without answer among the answered ones.
    const int questions = QuestionCount();
    const bool or_marks = layout_.Item(items::kOrMarks.column) != 0;
    const int answered =
        questions == 0 || random_.Chance(0.7) ? questions : 1 + random_.Below(questions);
    bool first = true;
    for (int q = 0; q < answered; ++q) {
      if (!first && random_.Chance(0.05)) continue;
      int answer_set = 1 << random_.Below(settings_.options);
      if (random_.Chance(0.1)) answer_set |= 1 << random_.Below(settings_.options);
      card.answers[q] = answer_set;
      card.or_marks[q] = or_marks && random_.Chance(0.3);
      // Points on the first answered question; on others now and then, the
      // rest take the points before them.
      if (first || random_.Chance(0.4)) {
        const auto [integer_marks, decimal_marks] = RandomPointMarks(random_, question_marks_);
        card.integer_point_marks[q] = integer_marks;
        card.decimal_point_marks[q] = decimal_marks;
      }
      first = false;
    }
    for (int g = 0; g < AnswerKeyWrittenItemCount(layout_); ++g) {
      const auto [integer_marks, decimal_marks] = RandomPointMarks(random_, written_marks_);
      card.written_integer_marks[g] = integer_marks;
      card.written_decimal_marks[g] = decimal_marks;
    }
    return card;
  }

  // A random answered question (there is always the first).
  int AnsweredQuestion(const AnswerKeyCardContent& card) {
    std::vector<int> answered;
    for (int q = 0; q < kMostQuestions; ++q) {
      if (card.answers[q] != 0) answered.push_back(q);
    }
    return answered[static_cast<size_t>(random_.Below(static_cast<int>(answered.size())))];
  }

  void PutFault(GeneratedAnswerKeyCard& generated,
                const std::vector<GeneratedAnswerKeyCard>& stack) {
    AnswerKeyCardContent& card = generated.content;
    switch (generated.fault) {
      case AnswerKeyFault::kNone:
        break;
      case AnswerKeyFault::kMissingFirstPoints: {
        int q = 0;
        while (card.answers[q] == 0) ++q;
        card.integer_point_marks[q] = 0;
        card.decimal_point_marks[q] = 0;
        break;
      }
      case AnswerKeyFault::kTwoPointMarks:
        card.integer_point_marks[AnsweredQuestion(card)] = TwoMarks(question_points_.integer);
        break;
      case AnswerKeyFault::kDecimalAboveNine:
        card.decimal_point_marks[AnsweredQuestion(card)] = DecimalAboveNine(question_points_);
        break;
      case AnswerKeyFault::kBlankSubjectDigit:
        card.digit_faults.push_back({AnswerKeyDigitField::kSubject, 1, DigitMark::kBlank});
        break;
      case AnswerKeyFault::kOtherGrade:
        card.grade = options_.grade % 3 + 1;
        break;
      case AnswerKeyFault::kTwoMarksFullMarks:
        card.written_full_marks = std::max(card.written_full_marks, 0);
        card.digit_faults.push_back(
            {AnswerKeyDigitField::kWrittenFullMarks, 0, DigitMark::kTwoMarks});
        break;
      case AnswerKeyFault::kDuplicateSubject:
        card.subject = stack.back().content.subject;
        break;
    }
  }

  const LayoutRecord& layout_;
  const AnswerKeyStackOptions& options_;
  AnswerKeySettings settings_;
  SeededRandom random_;
  PointMarkValues question_points_;
  PointMarksByPoints question_marks_;
  PointMarksByPoints written_marks_;
  std::vector<AnswerKeyFault> faults_;
};

}  // namespace

std::vector<GeneratedAnswerKeyCard> GenerateAnswerKeyCardStack(
    const LayoutRecord& layout, const AnswerKeyStackOptions& options) {
  return StackGenerator(layout, options).Generate();
}

}  // namespace tallyo::cardgen
