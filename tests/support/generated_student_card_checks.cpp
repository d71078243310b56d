/*
 * Checks a decoded student card against the content the card generator wrote for it, one field at
 * a time, with gtest expectations. DigitChar gives the expected character of each digit and
 * applies the card's digit faults. TwoDigitText and ScoreText build whole field texts from those
 * characters, and PartTenths turns a question's bitmask of point marks into the tenths the decoder
 * should report. ExpectStudentCardAsWritten reads the layout's items and settings to choose each
 * expected value: department width, a one-digit class field, the option count, which score fields
 * exist. It also changes what an absent card is expected to yield.
 */
#include "support/generated_card_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/card_limits.h"
#include "core/layout_items.h"
#include "tools/cardgen/student_card_marks.h"

namespace tallyo::testing {
namespace {

namespace items = student_items;
using cardgen::DigitFault;
using cardgen::DigitField;
using cardgen::StudentCardContent;

// The character a digit of the card should decode to.
char DigitChar(const StudentCardContent& card, DigitField field, int digit, int value,
               char blank = 'B') {
  // The first fault on this field and digit decides the result: a kBlank fault gives `blank`, any
  // other kind gives '*'. With no fault the digit is its value, so value 7 gives '7'.
  for (const DigitFault& fault : card.digit_faults) {
    if (fault.field == field && fault.digit == digit) {
      return fault.kind == DigitFault::Kind::kBlank ? blank : '*';
    }
  }
  return static_cast<char>('0' + value);
}

std::string TwoDigitText(const StudentCardContent& card, DigitField field, int value) {
  // Tens digit, then units digit: 47 gives "47" when neither digit has a fault.
  return {DigitChar(card, field, 0, value / 10), DigitChar(card, field, 1, value % 10)};
}

// Score text as decoded with "서답형 앞쪽만 공백시 0" off: blank integer
// digits "BB" read as "00", a blank tenths digit as 0.
std::string ScoreText(const StudentCardContent& card, DigitField field, int tenths) {
  // `tenths` is the score times ten, so 853 gives the digits 8, 5 and 3 and the text "85.3". The
  // tenths digit passes '0' as its blank character, so a blank there reads as 0.
  std::string text = {DigitChar(card, field, 0, tenths / 100 % 10),
                      DigitChar(card, field, 1, tenths / 10 % 10), '.',
                      DigitChar(card, field, 2, tenths % 10, '0')};
  // Only a fully blank integer part turns into "00". A single blank integer digit keeps its 'B'.
  if (text.starts_with("BB")) text.replace(0, 2, "00");
  return text;
}

// Adds the tenths value of each set bit of `marks`. It looks only at the layout's mark count,
// capped at kMostPointMarks, so any bits above that count are ignored.
int PartTenths(const LayoutRecord& layout, uint64_t marks, bool integer_part) {
  int total = 0;
  int marked = 0;
  const PointMarkItems& marks_items =
      integer_part ? items::kIntegerPointMarks : items::kDecimalPointMarks;
  int count = std::min(layout.Item(marks_items.total), kMostPointMarks);
  for (int m = 0; m < count; ++m) {
    if (marks & (uint64_t{1} << m)) {
      total += cardgen::PointMarkTenths(layout, integer_part, m);
      ++marked;
    }
  }
  // With the point-mark setting at 0, two or more marks in one question give
  // kPerQuestionMultipleMarks instead of their sum. One mark gives its own value and no mark gives
  // 0.
  return layout.Setting(items::kPointMarksSetting) == 0 && marked > 1 ? kPerQuestionMultipleMarks
                                                                      : total;
}

}  // namespace

void ExpectStudentCardAsWritten(const LayoutRecord& layout, const StudentCardContent& card,
                                const DecodedStudentCard& decoded, int school_kind) {
  EXPECT_EQ(decoded.absence, card.absence);
  EXPECT_EQ(decoded.grade_text, std::string(1, DigitChar(card, DigitField::kGrade, 0, card.grade)));
  // Card kind setting 1 writes the department in two digits; any other value uses one digit.
  std::string department =
      layout.Setting(items::kCardKindSetting) == 1
          ? TwoDigitText(card, DigitField::kDepartment, card.department)
          : std::string(1, DigitChar(card, DigitField::kDepartment, 0, card.department));
  // Only school kind 1 reads the department from the card. For every other kind the decoder
  // reports "1".
  EXPECT_EQ(decoded.department_text, school_kind == 1 ? department : "1");
  EXPECT_EQ(decoded.subject_text, TwoDigitText(card, DigitField::kSubject, card.subject));
  std::string class_text = TwoDigitText(card, DigitField::kClass, card.class_number);
  if (layout.Item(items::kClassDigits) == 1) {
    // One digit: its position is the class, from 10 on written out in two digits.
    char digit = DigitChar(card, DigitField::kClass, 0, card.class_number);
    // A blank or faulty digit, or a class below 10, is padded with '0': class 3 gives "03" and a
    // blank gives "0B". Class 12 is expected as "12".
    class_text = digit == 'B' || digit == '*' || card.class_number < 10
                     ? std::string{'0', digit}
                     : std::to_string(card.class_number);
  }
  EXPECT_EQ(decoded.class_text, class_text);
  EXPECT_EQ(decoded.number_text, TwoDigitText(card, DigitField::kNumber, card.number));

  const int questions = std::min(layout.Item(items::kQuestionCount), kMostQuestions);
  // Option setting 0 keeps four option bits and any other value keeps five. Bits the card wrote
  // above these are not expected in the decoded answers.
  const int option_mask = layout.Setting(items::kOptionCountSetting) == 0 ? 0xF : 0x1F;
  bool absent = card.absence != 0;
  int marked = 0;
  for (int q = 0; q < questions; ++q) {
    int written = card.answers[static_cast<size_t>(q)] & option_mask;
    marked += written != 0;
    EXPECT_EQ(decoded.answers[static_cast<size_t>(q)], absent ? 0 : written)
        << "question " << q + 1;
  }
  // An absent card decodes every answer as 0 but reports how many questions were marked. A present
  // card reports 0 here.
  EXPECT_EQ(decoded.marked_question_count, absent ? marked : 0);
  if (absent) return;

  // A score field the card does not have is not read.
  auto score_text = [&](const ScoreFieldItems& field, DigitField digits, int tenths) {
    // The integer column item is 0 when the layout has no such score field, and then the decoded
    // text must be empty.
    return layout.Item(field.integer.column) != 0 ? ScoreText(card, digits, tenths) : "";
  };
  EXPECT_EQ(decoded.written.text,
            score_text(items::kWrittenScore, DigitField::kWrittenScore, card.written_score));
  EXPECT_EQ(decoded.other.text,
            score_text(items::kOtherScore, DigitField::kOtherScore, card.other_score));
  for (int q = 0; q < std::min(layout.Item(items::kScoredQuestionCount), kMostWrittenQuestions);
       ++q) {
    EXPECT_EQ(decoded.integer_parts[static_cast<size_t>(q)],
              PartTenths(layout, card.integer_point_marks[static_cast<size_t>(q)], true))
        << "question " << q + 1;
    EXPECT_EQ(decoded.decimal_parts[static_cast<size_t>(q)],
              PartTenths(layout, card.decimal_point_marks[static_cast<size_t>(q)], false))
        << "question " << q + 1;
  }
}

}  // namespace tallyo::testing
