// Reading a field of digits, the same on every card kind: each digit is one
// mark among `count` positions, and the layout's settings say which way the
// positions run and from which edge of the card the lines are counted.
#pragma once

#include <string>

#include "core/layout_record.h"
#include "core/sheet_marks.h"

namespace tallyo {

// Direction settings: 0 "세로방향" (a digit's positions run along a column,
// the next digit stands in the next column), 1 "가로방향" (along a line, the
// next digit on the next line).
constexpr int kVertical = 0;

// The timing-mark setting: 1 "카드위쪽" counts lines up the sheet (+1), 0
// "카드아래쪽" down it (-1). Columns always run the other way.
constexpr int LineSign(int timing_setting) {
  return timing_setting == 1 ? 1 : -1;
}

// Where a field's digits are read and how the reading moves on.
class DigitFieldReader {
 public:
  DigitFieldReader(SheetMarks& marks, int direction, const FieldPlace& field, int line_sign);

  // Mark position of the next digit of `count` positions: 0-based, -1 none, -2 several.
  int Next(int count);

 private:
  SheetMarks& marks_;
  int direction_;
  int column_;
  int line_;
  int column_step_;
  int line_step_;
};

// Character of a mark position counted from `first`: 'B' for no mark, '*' for
// several. A position past '9' has no digit and counts as several marks.
char DigitChar(int position, char first);

// The two characters of a class field, the same on student and score cards.
// With one digit ("[반] 자리수" 1) the tens are '0' and a position of 10 or
// more is the class itself ("11" for the twelfth position); otherwise two
// digits, the first of `first_digit_marks` positions, the second of 10.
std::string ReadClassText(DigitFieldReader& reader, bool one_digit, int first_digit_marks);

// A department field read from the card: two digits of 10 positions each
// (the card kind "학과코드 2자리"), or one mark among `count` positions
// counted from '1'.
std::string ReadDepartmentText(DigitFieldReader& reader, bool two_digits, int count);

}  // namespace tallyo
