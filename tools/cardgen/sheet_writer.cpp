/*
 * Places marks on a Sheet at layout positions. Offsets are multiplied by the Signs that follow the
 * timing marks, so layout steps count in reading order. Every helper ends in Mark, which drops
 * cells off the sheet, so a run that leaves the sheet gives a partial field rather than an error.
 */
#include "tools/cardgen/sheet_writer.h"

#include <algorithm>

namespace tallyo::cardgen {

Signs SignsOfTimingMarks(int timing_setting) {
  // Setting 1 gives line +1 and column -1; any other value, not just 0, gives line -1 and column
  // +1.
  const int line = timing_setting == 1 ? 1 : -1;
  return {line, -line};
}

SheetWriter::SheetWriter(int columns, Signs signs) : signs_(signs) {
  // A column count outside 1..kSheetColumns is clamped, so 0 becomes 1.
  sheet_.columns = std::clamp(columns, 1, kSheetColumns);
}

void SheetWriter::Mark(int column, int line) {
  // The bound is kSheetColumns rather than the writer's own column count, so a cell past `columns`
  // but still on the sheet is marked.
  if (column >= 1 && column <= kSheetColumns && line >= 1 && line <= kSheetLines) {
    sheet_.Mark(column, line);
  }
}

void SheetWriter::MarkDigit(const DigitRun& run, int digit, int position) {
  // Positions lie skip+1 cells apart in the signed direction. For example, along a line with
  // skip_column 1, column sign -1 and line sign +1, digit 1 at position 3 lands at column
  // run.column - 6 and line run.line + 1.
  const int column_step = (run.skip_column + 1) * signs_.column;
  const int line_step = (run.skip_line + 1) * signs_.line;
  if (run.along_line) {
    Mark(run.column + position * column_step, run.line + digit * line_step);
  } else {
    Mark(run.column + digit * column_step, run.line + position * line_step);
  }
}

void SheetWriter::WriteDigit(const DigitRun& run, int digit, int positions, int value,
                             DigitMark how) {
  // A value outside 0..positions-1 gives no mark with kRight, while kTwoMarks then starts at
  // position 0. The second mark wraps around, so value 9 of 10 marks 9 and 0. A field with fewer
  // than two positions gets no marks at all.
  const bool markable = value >= 0 && value < positions;
  switch (how) {
    case DigitMark::kRight:
      if (markable) MarkDigit(run, digit, value);
      break;
    case DigitMark::kBlank:
      break;
    case DigitMark::kTwoMarks:
      if (positions >= 2) {
        const int first = markable ? value : 0;
        MarkDigit(run, digit, first);
        MarkDigit(run, digit, (first + 1) % positions);
      }
      break;
  }
}

void SheetWriter::MarkRun(int column, int line, uint64_t bits, int count, int column_step,
                          int line_step) {
  for (int i = 0; i < count && i < 64; ++i) {
    if (bits & (uint64_t{1} << i)) Mark(column + i * column_step, line + i * line_step);
  }
}

void SheetWriter::MarkRows(int column, int line, uint64_t bits, int rows, int per_row,
                           int skip_column, int skip_line, bool rows_along_line) {
  if (per_row <= 0) return;
  // Only the first 64 marks can be addressed. For example, with per_row 5, bit 7 is mark 2 of row
  // 1.
  for (int m = 0; m < rows * per_row && m < 64; ++m) {
    if ((bits & (uint64_t{1} << m)) == 0) continue;
    const int row = m / per_row;
    const int j = m % per_row;
    if (rows_along_line) {
      Mark(column + j * (skip_column + 1) * signs_.column, line + row * signs_.line);
    } else {
      Mark(column + row * signs_.column, line + j * (skip_line + 1) * signs_.line);
    }
  }
}

}  // namespace tallyo::cardgen
