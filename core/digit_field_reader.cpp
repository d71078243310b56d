/*
 * Reads digit fields from `SheetMarks`. Each `DigitFieldReader::Next` call passes one digit's
 * position count and step to `PosLin` or `PosCol`, then moves on to the next column or line.
 * `DigitChar` turns the returned positions into characters, and the field readers below join two
 * of them.
 */
#include "core/digit_field_reader.h"

#include "core/text_helpers.h"

namespace tallyo {

// Columns step against the line sign: a `line_sign` of -1 with `skip_column` 0 gives a column step
// of +1 and a line step of -1. A skip of 1 doubles either stride to 2.
DigitFieldReader::DigitFieldReader(SheetMarks& marks, int direction, const FieldPlace& field,
                                   int line_sign)
    : marks_(marks),
      direction_(direction),
      column_(field.column),
      line_(field.line),
      column_step_((field.skip_column + 1) * -line_sign),
      line_step_((field.skip_line + 1) * line_sign) {}

int DigitFieldReader::Next(int count) {
  int position;
  // Vertical fields take a digit along the current column and then move one column step;
  // horizontal fields take it along the line and then move one line step.
  if (direction_ == kVertical) {
    position = marks_.PosLin(column_, line_, count, line_step_);
    column_ += column_step_;
  } else {
    position = marks_.PosCol(column_, line_, count, column_step_);
    line_ += line_step_;
  }
  return position;
}

char DigitChar(int position, char first) {
  if (position == -1) return 'B';
  // From '0', positions 0 to 9 are digits. From '1', only 0 to 8 are, so position 9 gives '*', as
  // do -2 and other negatives.
  if (position < 0 || position > '9' - first) return '*';
  return static_cast<char>(first + position);
}

std::string ReadClassText(DigitFieldReader& reader, bool one_digit, int first_digit_marks) {
  if (one_digit) {
    const int position = reader.Next(first_digit_marks);
    // Position 11 gives "11", 100 or more gives "**", and -1 gives "0B".
    if (position >= 10) return position <= 99 ? FormatText("%02d", position) : "**";
    return {'0', DigitChar(position, '0')};
  }
  const char tens = DigitChar(reader.Next(first_digit_marks), '0');
  return {tens, DigitChar(reader.Next(10), '0')};
}

std::string ReadDepartmentText(DigitFieldReader& reader, bool two_digits, int count) {
  if (two_digits) {
    const char tens = DigitChar(reader.Next(10), '0');
    return {tens, DigitChar(reader.Next(10), '0')};
  }
  // Counted from '1': position 0 is '1'.
  return std::string(1, DigitChar(reader.Next(count), '1'));
}

}  // namespace tallyo
