// Digits written as marks, the way every card layout places them: a digit is
// a run of positions along a column ("세로방향") or along a line
// ("가로방향"), and the next digit of a field lies one skip further on.
#pragma once

#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// Reading directions follow the timing marks: with the marks at the top of
// the card lines count up and columns down, at the bottom the reverse.
struct MarkSigns {
  int line = -1;
  int column = 1;
};
// The signs of a layout's timing-mark setting (0 below the card, 1 above it).
MarkSigns SignsOfTimingMarks(int timing_mark_setting);

// Where the digits of a field lie: its first cell, the skips between
// positions and whether a digit's positions run along a line.
struct DigitRun {
  int column = 0;
  int line = 0;
  int skip_column = 0;
  int skip_line = 0;
  bool along_line = false;
};

// How a digit is written: as it should be, or wrongly on purpose.
enum class DigitMarking { kRight, kBlank, kTwoMarks };

// A cell off the sheet is left out: the reader could not see it either.
void MarkOnSheet(Sheet& sheet, int column, int line);

// Marks position `position` (0-based) of digit `digit` of the run.
void MarkDigitPosition(Sheet& sheet, const DigitRun& run, MarkSigns signs, int digit, int position);

// Writes digit `digit` of the run, a digit of `positions` cells, with its mark
// at `value`; a value without a position of its own leaves the digit blank.
// Two marks are the right one and its neighbour (the first two positions
// when the value has no position).
void WriteDigit(Sheet& sheet, const DigitRun& run, MarkSigns signs, int digit, int positions,
                int value, DigitMarking marking = DigitMarking::kRight);

}  // namespace tallyo::cardgen
