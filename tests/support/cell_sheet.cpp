/*
 * Keeps marks in a 140 by 48 grid of flags, taking 1-based cells and storing them 0-based, and
 * answers each decoder question by stepping from a start cell down a column (the Lin questions) or
 * along a line (the Col questions). Position gives the index of the single marked cell, Sum packs
 * the marks into bits, and both count the question for QuestionCount until Clear.
 */
#include "support/cell_sheet.h"

#include <cstddef>

namespace tallyo::testing {

void CellSheet::Mark(int column, int line) {
  // Cells off the sheet are dropped without error, so a mark placed by a test outside 1..140 or
  // 1..48 simply never reads back.
  if (column < 1 || column > kColumns || line < 1 || line > kLines) return;
  cells_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(line - 1)] = 1;
}

void CellSheet::Clear() {
  for (auto& column : cells_) column.fill(0);
  questions_ = 0;
}

bool CellSheet::IsMarked(int column, int line) const {
  if (column < 1 || column > kColumns || line < 1 || line > kLines) return false;
  return cells_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(line - 1)] == 1;
}

int CellSheet::PosLin(int column, int line, int count, int step) {
  return Position(column, line, count, 0, step);
}

int CellSheet::PosCol(int column, int line, int count, int step) {
  return Position(column, line, count, step, 0);
}

int CellSheet::SumLin(int column, int line, int count, int step) {
  return Sum(column, line, count, 0, step);
}

int CellSheet::SumCol(int column, int line, int count, int step) {
  return Sum(column, line, count, step, 0);
}

// Example: PosLin(5, 10, 4, 1) with only cell (5, 12) marked finds it at i = 2 and returns 2. No
// mark returns -1, and a second mark returns -2 at once. Cells off the sheet read as unmarked.
int CellSheet::Position(int column, int line, int count, int column_step, int line_step) {
  ++questions_;
  int found = -1;
  for (int i = 0; i < count; ++i) {
    if (!IsMarked(column + i * column_step, line + i * line_step)) continue;
    if (found >= 0) return -2;
    found = i;
  }
  return found;
}

int CellSheet::Sum(int column, int line, int count, int column_step, int line_step) {
  ++questions_;
  uint32_t bits = 0;
  // Example: marks at i = 0 and i = 2 give bits 0b101 = 5. Cells past the 32nd are not read.
  for (int i = 0; i < count && i < 32; ++i) {
    if (IsMarked(column + i * column_step, line + i * line_step)) bits |= 1u << i;
  }
  return static_cast<int>(bits);
}

}  // namespace tallyo::testing
