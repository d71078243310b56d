// A test double of the driver's mark functions over an in-memory sheet, so
// the student card logic can be tested on exact marks without a reader.
#include <array>
#include <cstddef>
#include <cstdint>

#include "mark_grid.h"
#include "varnel.h"

namespace tallyo::testing {
namespace {

constexpr int kColumns = 140;
constexpr int kLines = 48;
// Cell [column - 1][line - 1] holds 1 when marked, and the array starts all zero.
std::array<std::array<uint8_t, kLines>, kColumns> grid{};
// Counts Position and Sum calls since the last ClearMarks, for MarkCallCount.
int calls = 0;

bool IsMarked(int column, int line) {
  // Cells off the sheet read as unmarked, so a run that walks past an edge finds nothing there.
  if (column < 1 || column > kColumns || line < 1 || line > kLines) return false;
  return grid[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(line - 1)] == 1;
}

// Walks count cells from (column, line), moving by both steps each time. Returns the 0-based index
// of the one marked cell, -1 if none, or -2 at a second mark; marks at i = 1 and 3 give -2.
int Position(int column, int line, int count, int column_step, int line_step) {
  ++calls;
  int found = -1;
  for (int i = 0; i < count; ++i) {
    if (!IsMarked(column + i * column_step, line + i * line_step)) continue;
    if (found >= 0) return -2;
    found = i;
  }
  return found;
}

// Sets bit i for each marked cell i and reads at most 32 cells; marks at i = 0 and 2 give 5.
int Sum(int column, int line, int count, int column_step, int line_step) {
  ++calls;
  uint32_t bits = 0;
  for (int i = 0; i < count && i < 32; ++i) {
    if (IsMarked(column + i * column_step, line + i * line_step)) bits |= 1u << i;
  }
  return static_cast<int>(bits);
}

}  // namespace

void ClearMarks() {
  for (auto& column : grid) column.fill(0);
  calls = 0;
}

void SetMark(int column, int line) {
  if (column < 1 || column > kColumns || line < 1 || line > kLines) return;
  grid[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(line - 1)] = 1;
}

int MarkCallCount() {
  return calls;
}

}  // namespace tallyo::testing

using tallyo::testing::Position;
using tallyo::testing::Sum;

extern "C" {
// Lin forms hold the column and step down lines, while Col forms hold the line and step across
// columns.
int32_t OmrPosLin(int32_t column, int32_t line, int32_t count, int32_t step) {
  return Position(column, line, count, 0, step);
}
int32_t OmrPosCol(int32_t column, int32_t line, int32_t count, int32_t step) {
  return Position(column, line, count, step, 0);
}
int32_t OmrSumLin(int32_t column, int32_t line, int32_t count, int32_t step) {
  return Sum(column, line, count, 0, step);
}
int32_t OmrSumCol(int32_t column, int32_t line, int32_t count, int32_t step) {
  return Sum(column, line, count, step, 0);
}
}
