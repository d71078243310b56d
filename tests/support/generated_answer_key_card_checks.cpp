/*
 * Builds, from generated answer-key card content and its layout, the text and numbers an
 * answer-key sheet reading must hold, and checks each with gtest. Any digit fault the card lists
 * overrides the written digit: a blank fault reads as the field's blank character and every other
 * fault as '*'. The department text depends on the school kind and the card-kind setting,
 * questions past the layout's count must read as zero, and point parts are totalled in tenths from
 * the marks' bit sets.
 */
#include "support/generated_card_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/card_limits.h"
#include "core/layout_items.h"
#include "tools/cardgen/answer_key_card_marks.h"

namespace tallyo::testing {
namespace {

namespace items = answer_key_items;
using cardgen::AnswerKeyCardContent;
using cardgen::AnswerKeyDigitField;
using cardgen::DigitMark;

// The character a digit of the card should read as.
char DigitChar(const AnswerKeyCardContent& card, AnswerKeyDigitField field, int digit, char value,
               char blank = 'B') {
  // The first fault matching this field and digit decides the character.
  for (const auto& fault : card.digit_faults) {
    if (fault.field == field && fault.digit == digit) {
      return fault.how == DigitMark::kBlank ? blank : '*';
    }
  }
  return value;
}

std::string TwoDigits(const AnswerKeyCardContent& card, AnswerKeyDigitField field, int value) {
  // Only the tens and units of `value` are used. Example: 37 gives '3' and '7' unless a fault
  // replaces either.
  return {DigitChar(card, field, 0, static_cast<char>('0' + value / 10 % 10)),
          DigitChar(card, field, 1, static_cast<char>('0' + value % 10))};
}

// Example: 125 tenths gives "12" from TwoDigits, then '.', then '5', so "12.5". A blank fault on
// the tenths digit reads '0' instead of 'B'.
std::string FullMarksText(const AnswerKeyCardContent& card, AnswerKeyDigitField field, int tenths) {
  if (tenths < 0) return "00.0";  // no marks: "BB.0"
  std::string text = TwoDigits(card, field, tenths / 10);
  text += '.';
  text += DigitChar(card, field, 2, static_cast<char>('0' + tenths % 10), '0');
  // Both integer digits blank with a zero or blank tenths digit collapses to "00.0", matching the
  // no-marks case.
  return text == "BB.0" ? "00.0" : text;
}

// What the marked marks of a part are worth, in tenths, where a second mark
// worth having is refused with `second` when marks do not add up.
int PartTenths(uint64_t marks, const std::vector<int>& values, bool summed, int second) {
  // Bit m of `marks` picks values[m]. Example: values {10, 20, 30}, marks 0b101 give 40 when
  // summed; when not summed, the mark at bit 2 follows a total of 10 and returns `second`. A first
  // mark worth 0 leaves the total at 0, so a following mark is not refused.
  int total = 0;
  for (size_t m = 0; m < values.size(); ++m) {
    if ((marks & (uint64_t{1} << m)) == 0) continue;
    if (!summed && total > 0) return second;
    total += values[m];
  }
  return total;
}

}  // namespace

void ExpectAnswerKeyCardAsWritten(const LayoutRecord& layout, const AnswerKeyCardContent& card,
                                  const AnswerKeySheetReading& reading, int school_kind,
                                  int department) {
  // A card-kind setting of 1 means the card carries a two-digit department code.
  const bool department_code = layout.Setting(answer_key_items::kCardKindSetting) == 1;
  // By default the text is the screen department's bit: department 3 gives "4".
  std::string department_text = std::to_string(1 << (department - 1));
  if (school_kind == 1 && department_code) {
    department_text = TwoDigits(card, AnswerKeyDigitField::kDepartment, card.department);
    const int code = card.department;
    // A code that reads clean, as its zero-padded form, and lies in 1..20 becomes its bit: code 3
    // reads "03" and expects "4". A faulted digit leaves the read text, such as "*3", as it is.
    if (department_text == std::to_string(100 + code).substr(1) && code >= 1 && code <= 20) {
      department_text = std::to_string(1 << (code - 1));
    }
  } else if (school_kind == 1) {
    const int count = layout.Item(items::kDepartmentCount);
    // Without codes, the card's department bits are masked to the layout's department count: a
    // count of 3 keeps the low three bits.
    department_text = std::to_string(card.department & ((1 << count) - 1));
  }
  EXPECT_EQ(reading.department_text, department_text);
  EXPECT_EQ(reading.grade_text, std::string(1, DigitChar(card, AnswerKeyDigitField::kGrade, 0,
                                                         static_cast<char>('0' + card.grade))));
  EXPECT_EQ(reading.subject_text, TwoDigits(card, AnswerKeyDigitField::kSubject, card.subject));
  // Full marks the card does not have read as blanks.
  auto full_marks_text = [&](const ScoreFieldItems& field, AnswerKeyDigitField digits,
                             int tenths) -> std::string {
    // A layout with no column for the full marks' integer part expects the fixed "  . " text.
    return layout.Item(field.integer.column) != 0 ? FullMarksText(card, digits, tenths) : "  . ";
  };
  EXPECT_EQ(reading.written_full_marks_text,
            full_marks_text(items::kWrittenFullMarks, AnswerKeyDigitField::kWrittenFullMarks,
                            card.written_full_marks));
  EXPECT_EQ(reading.other_full_marks_text,
            full_marks_text(items::kOtherFullMarks, AnswerKeyDigitField::kOtherFullMarks,
                            card.other_full_marks));

  const int questions = std::min(layout.Item(items::kQuestionCount), kMostQuestions);
  // Answers keep the low four or five bits, as the option-count setting chooses.
  const int option_mask = layout.Setting(answer_key_items::kOptionCountSetting) == 0 ? 0xF : 0x1F;
  const cardgen::PointMarkValues points = cardgen::QuestionPointValues(layout);
  // Every possible question is checked, so questions past the layout's count must read as zero
  // answers, marks and parts.
  for (int q = 0; q < kMostQuestions; ++q) {
    SCOPED_TRACE("question " + std::to_string(q + 1));
    const bool on_card = q < questions;
    EXPECT_EQ(reading.answers[q], on_card ? card.answers[q] & option_mask : 0);
    EXPECT_EQ(reading.or_marks[q], on_card && card.or_marks[q] ? 1 : 0);
    // A refused second mark reads as 1000 in the integer part and 100 in the decimal part.
    EXPECT_EQ(
        reading.integer_parts[q],
        on_card ? PartTenths(card.integer_point_marks[q], points.integer, points.summed, 1000) : 0);
    EXPECT_EQ(
        reading.decimal_parts[q],
        on_card ? PartTenths(card.decimal_point_marks[q], points.decimal, points.summed, 100) : 0);
  }
  const cardgen::PointMarkValues written = cardgen::WrittenItemPointValues(layout);
  // Written items beyond the card limit are not checked.
  const int items_on_card = std::min(layout.Item(items::kWrittenItemCount), kMostWrittenQuestions);
  for (int g = 0; g < items_on_card; ++g) {
    SCOPED_TRACE("written item " + std::to_string(g + 1));
    EXPECT_EQ(reading.written_integer_parts[g],
              PartTenths(card.written_integer_marks[g], written.integer, written.summed, 1000));
    EXPECT_EQ(reading.written_decimal_parts[g],
              PartTenths(card.written_decimal_marks[g], written.decimal, written.summed, 100));
  }
}

}  // namespace tallyo::testing
