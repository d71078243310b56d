// Writing marks where a card layout places them, for every card kind: the
// direction signs that follow the timing marks, digit fields (with a digit
// left blank or marked twice on purpose) and runs and rows of point marks.
#pragma once

#include <cstdint>

#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// Reading directions follow the timing marks: with the marks at the top of
// the card lines count up and columns down, at the bottom the reverse.
struct Signs {
  int line;
  int column;
};
// The signs of the layout setting "타이밍마크(위치)": 0 카드아래쪽, 1 카드위쪽.
Signs SignsOfTimingMarks(int timing_setting);

// One cell of the sheet, 1-based as the reader counts.
struct CellPosition {
  int column = 0;
  int line = 0;
};

// Where the digits of a field lie: its first cell, the skips between
// positions and whether a digit's positions run along a line ("가로방향")
// or along a column ("세로방향").
struct DigitRun {
  int column;
  int line;
  int skip_column;
  int skip_line;
  bool along_line;
};

// How a digit is written.
enum class DigitMark {
  kRight,     // one mark at its value
  kBlank,     // no mark
  kTwoMarks,  // the right one and its neighbour
};

class SheetWriter {
 public:
  // A sheet of `columns` timing marks (clamped to the sheet).
  SheetWriter(int columns, Signs signs);

  const Signs& signs() const { return signs_; }

  // A cell off the sheet is left out: the reader could not see it either.
  void Mark(int column, int line);

  // Digit `digit` of the run (0 = the first) with its value `value` among
  // `positions` positions. A value without a position of its own is left
  // blank; two marks take the first two positions then.
  void WriteDigit(const DigitRun& run, int digit, int positions, int value,
                  DigitMark how = DigitMark::kRight);

  // Bit i of `bits` marks element i of a run of `count` cells from (column,
  // line), each `column_step` columns and `line_step` lines after the one
  // before.
  void MarkRun(int column, int line, uint64_t bits, int count, int column_step, int line_step);

  // Point marks of one item in `rows` rows of `per_row` marks from (column,
  // line): bit m marks mark m, which is mark m % per_row of row m / per_row.
  // With `rows_along_line` a row lies along a line, its marks (skip_column +
  // 1) columns apart, and the next row is one line further; otherwise the
  // reverse.
  void MarkRows(int column, int line, uint64_t bits, int rows, int per_row, int skip_column,
                int skip_line, bool rows_along_line);

  const Sheet& sheet() const { return sheet_; }

 private:
  void MarkDigit(const DigitRun& run, int digit, int position);

  Signs signs_;
  Sheet sheet_;
};

}  // namespace tallyo::cardgen
