#include "reader_replies.h"

#include <algorithm>
#include <cstdio>

namespace tallyo::sim {
namespace {

constexpr char kCr = 0x0D;
constexpr char kNak = 0x15;
// Six mark bits ride in the low bits of a byte with bit 6 set, so no data
// byte is ever a control byte such as CR.
constexpr unsigned char kSixBitBase = 0x40;

// Columns past the sheet's own are blank, whatever `marks` holds there.
bool Cell(const Sheet& sheet, int column, int line) {
  return column >= 1 && column <= sheet.columns && column <= kSheetColumns && line >= 1 &&
         line <= kSheetLines && sheet.IsMarked(column, line);
}

// Lines first_line .. first_line+5 of a column as one byte.
char SixLines(const Sheet& sheet, int column, int first_line) {
  unsigned char bits = kSixBitBase;
  for (int b = 0; b < 6; ++b)
    if (Cell(sheet, column, first_line + b)) bits |= 1u << b;
  return static_cast<char>(bits);
}

void Pad(std::string& data, int length, char filler) {
  if (length > 0 && data.size() < static_cast<size_t>(length)) data.resize(length, filler);
}

}  // namespace

std::string Enq12Marks(const Sheet& sheet, int columns, int length) {
  std::string data;
  for (int c = 1; c <= columns; ++c) {
    data += SixLines(sheet, c, 1);
    data += SixLines(sheet, c, 7);
  }
  Pad(data, length, kSixBitBase);
  return data;
}

std::string Enq48Marks(const Sheet& sheet, int columns, int length) {
  std::string data;
  for (int half = 0; half < 2; ++half)
    for (int c = 1; c <= columns; ++c)
      for (int g = 0; g < 4; ++g) data += SixLines(sheet, c, 24 * half + 6 * g + 1);
  Pad(data, length, kSixBitBase);
  return data;
}

std::string Hex12Marks(const Sheet& sheet, int columns, int length) {
  std::string data;
  for (int c = 1; c <= columns; ++c) {
    unsigned value = 0;
    for (int l = 1; l <= 12; ++l)
      if (Cell(sheet, c, l)) value |= 1u << (12 - l);
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03X", value);
    data += digits;
  }
  Pad(data, length, '0');
  return data;
}

std::string LineListMarks(const Sheet& sheet, int columns, char base, int lines, int length) {
  std::string data;
  for (int c = 1; c <= columns; ++c) {
    for (int l = 1; l <= lines; ++l)
      if (Cell(sheet, c, l)) data += static_cast<char>(base + l - 1);
    data += kCr;
  }
  if (length > 0 && data.size() < static_cast<size_t>(length)) {
    // '~' names no line for either base: the first column line grows, its
    // marks stay the same.
    data.insert(std::min(data.find(kCr), data.size()), length - data.size(), '~');
  }
  return data;
}

std::string LevelRunsMarks(const Sheet& sheet, int columns, char level, int length) {
  std::string data;
  for (int c = 1; c <= columns; ++c) {
    data += 'a';
    std::string levels;
    for (int l = 1; l <= kSheetLines; ++l) levels += Cell(sheet, c, l) ? level : '0';
    for (size_t i = 0; i < levels.size();) {
      size_t run = 1;
      while (i + run < levels.size() && levels[i + run] == levels[i]) ++run;
      if (run >= 4) {
        data += kNak;
        data += static_cast<char>(0x40 + run);
        data += levels[i];
      } else {
        data.append(run, levels[i]);
      }
      i += run;
    }
  }
  Pad(data, length, '0');
  return data;
}

std::string EscBlockMarks(const Sheet& sheet, int columns, int length) {
  std::string data;
  for (int c = 1; c <= columns; ++c)
    for (int g = 0; g < 8; ++g) data += SixLines(sheet, c, 6 * g + 1);
  Pad(data, length, kSixBitBase);
  return data;
}

}  // namespace tallyo::sim
