// The mark data of one sheet in each reader family's reply format, without
// the reply's terminator. `columns` is how many columns the reader sends;
// columns beyond the sheet's own are sent unmarked. `length` > 0 pads the data
// with unmarked filler up to that many bytes.
#pragma once

#include <string>

#include "tools/sheet_file/sheet_file.h"

namespace tallyo::sim {

// Two bytes per column, six lines each: lines 1..6, then 7..12.
std::string Enq12Marks(const Sheet& sheet, int columns, int length);
// A block of `columns` x 4 bytes for lines 1..24, then the same for 25..48.
std::string Enq48Marks(const Sheet& sheet, int columns, int length);
// Three hexadecimal digits per column; the top bit of 12 is line 1.
std::string Hex12Marks(const Sheet& sheet, int columns, int length);
// One line per column ended by CR: a character per marked line, `base` for
// line 1. A long reply has its first column line padded.
std::string LineListMarks(const Sheet& sheet, int columns, char base, int lines, int length);
// 'a' and 48 darkness levels ('0' or `level`) per column; four or more equal
// levels in a row are sent as NAK, 0x40 + run length, level.
std::string LevelRunsMarks(const Sheet& sheet, int columns, char level, int length);
// Eight bytes per column, six lines each.
std::string EscBlockMarks(const Sheet& sheet, int columns, int length);

}  // namespace tallyo::sim
