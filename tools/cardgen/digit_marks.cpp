/*
 * Turns digit values into marks on a sheet. A DigitRun gives a field's first cell, WriteDigit
 * chooses which positions of a digit to mark, and MarkDigitPosition turns a digit and position
 * into a cell, dropping any cell that falls off the sheet.
 */
#include "tools/cardgen/digit_marks.h"

namespace tallyo::cardgen {

MarkSigns SignsOfTimingMarks(int timing_mark_setting) {
  // Setting 1 gives line +1 and column -1. Any other value gives line -1 and column +1, the
  // MarkSigns defaults.
  int line = timing_mark_setting == 1 ? 1 : -1;
  return {line, -line};
}

void MarkOnSheet(Sheet& sheet, int column, int line) {
  if (column >= 1 && column <= kSheetColumns && line >= 1 && line <= kSheetLines) {
    sheet.Mark(column, line);
  }
}

void MarkDigitPosition(Sheet& sheet, const DigitRun& run, MarkSigns signs, int digit,
                       int position) {
  const int column_step = (run.skip_column + 1) * signs.column;
  const int line_step = (run.skip_line + 1) * signs.line;
  if (run.along_line) {
    MarkOnSheet(sheet, run.column + position * column_step, run.line + digit * line_step);
  } else {
    MarkOnSheet(sheet, run.column + digit * column_step, run.line + position * line_step);
  }
}

void WriteDigit(Sheet& sheet, const DigitRun& run, MarkSigns signs, int digit, int positions,
                int value, DigitMarking marking) {
  const bool markable = value >= 0 && value < positions;
  switch (marking) {
    case DigitMarking::kBlank:
      return;
    case DigitMarking::kRight:
      if (markable) MarkDigitPosition(sheet, run, signs, digit, value);
      return;
    case DigitMarking::kTwoMarks: {
      if (positions < 2) return;
      const int first = markable ? value : 0;
      MarkDigitPosition(sheet, run, signs, digit, first);
      // The second mark wraps at the end, so value 9 of 10 positions marks 9 and 0.
      MarkDigitPosition(sheet, run, signs, digit, (first + 1) % positions);
      return;
    }
  }
}

}  // namespace tallyo::cardgen
