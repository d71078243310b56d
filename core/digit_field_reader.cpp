#include "core/digit_field_reader.h"

namespace tallyo {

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
  if (position < 0 || position > '9' - first) return '*';
  return static_cast<char>(first + position);
}

}  // namespace tallyo
