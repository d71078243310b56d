// OmrPosLin, OmrPosLin10, OmrPosCol, OmrPosCol10, OmrSumLin, OmrSumCol: where
// the marks of a run of cells in the column buffer are.
//
// A run is count cells from (column, line), moving step lines (Lin) or step
// columns (Col) at a time. Cells outside the buffer are unmarked. All
// position arithmetic is 64-bit, so no argument can overflow it.
#include <algorithm>
#include <cstdint>

#include "connection.h"
#include "varnel.h"

namespace varnel {
namespace {

// Bits a sum can hold; elements from this one on are not counted.
constexpr int32_t kSumBits = 32;

enum class Along { kLines, kColumns };

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - (a % b != 0 && a < 0);
}
int64_t CeilDiv(int64_t a, int64_t b) {
  return a / b + (a % b != 0 && a > 0);
}

// Calls visit(i) for every element i of the run whose cell is marked, in
// order, until visit returns false. Elements outside the buffer are skipped
// without being walked, so a huge count costs no more than a short one.
template <typename Visit>
void ForEachMarked(int64_t column, int64_t line, int64_t count, int64_t step, Along along,
                   Visit visit) {
  const int64_t start = along == Along::kLines ? line : column;
  const int64_t limit = along == Along::kLines ? kLines : kColumns;
  const int64_t fixed = along == Along::kLines ? column : line;
  const int64_t fixed_limit = along == Along::kLines ? kColumns : kLines;
  if (fixed < 1 || fixed > fixed_limit) return;
  int64_t first = 0;
  int64_t last = count - 1;
  if (step > 0) {
    first = std::max(first, CeilDiv(1 - start, step));
    last = std::min(last, FloorDiv(limit - start, step));
  } else if (step < 0) {
    first = std::max(first, CeilDiv(start - limit, -step));
    last = std::min(last, FloorDiv(start - 1, -step));
  } else if (start < 1 || start > limit) {
    return;
  }
  // Every element walked lies in the buffer: its cells are read directly,
  // which is most of what decoding a sheet costs.
  const auto& cells = Conn().cells;
  for (int64_t i = first; i <= last; ++i) {
    const int64_t position = start + i * step;
    const uint8_t cell =
        along == Along::kLines ? cells[fixed - 1][position - 1] : cells[position - 1][fixed - 1];
    if (cell == 1 && !visit(i)) return;
  }
}

int32_t MarkPosition(int64_t column, int64_t line, int32_t count, int32_t step, Along along) {
  // With step 0 every element is the same cell: two elements decide.
  const int64_t elements = step == 0 ? std::min(count, 2) : count;
  int32_t found = -1;
  bool several = false;
  ForEachMarked(column, line, elements, step, along, [&](int64_t i) {
    if (found >= 0) {
      several = true;
      return false;
    }
    found = static_cast<int32_t>(i);
    return true;
  });
  return several ? -2 : found;
}

int32_t MarkSum(int32_t column, int32_t line, int32_t count, int32_t step, Along along) {
  uint32_t sum = 0;
  ForEachMarked(column, line, std::min(count, kSumBits), step, along, [&](int64_t i) {
    sum |= uint32_t{1} << i;
    return true;
  });
  return static_cast<int32_t>(sum);
}

int32_t TwoDigits(int32_t tens, int32_t units) {
  if (tens >= 0 && units >= 0) return 10 * tens + units;
  return tens < 0 ? tens : units;
}

}  // namespace
}  // namespace varnel

using varnel::Along;
using varnel::MarkPosition;
using varnel::MarkSum;

extern "C" {

int32_t OmrPosLin(int32_t column, int32_t line, int32_t count, int32_t step) {
  return MarkPosition(column, line, count, step, Along::kLines);
}

int32_t OmrPosLin10(int32_t column, int32_t line, int32_t count, int32_t step,
                    int32_t column_offset) {
  return varnel::TwoDigits(
      MarkPosition(column, line, count, step, Along::kLines),
      MarkPosition(int64_t{column} + column_offset, line, count, step, Along::kLines));
}

int32_t OmrPosCol(int32_t column, int32_t line, int32_t count, int32_t step) {
  return MarkPosition(column, line, count, step, Along::kColumns);
}

int32_t OmrPosCol10(int32_t column, int32_t line, int32_t count, int32_t step,
                    int32_t line_offset) {
  return varnel::TwoDigits(
      MarkPosition(column, line, count, step, Along::kColumns),
      MarkPosition(column, int64_t{line} + line_offset, count, step, Along::kColumns));
}

int32_t OmrSumLin(int32_t column, int32_t line, int32_t count, int32_t step) {
  return MarkSum(column, line, count, step, Along::kLines);
}

int32_t OmrSumCol(int32_t column, int32_t line, int32_t count, int32_t step) {
  return MarkSum(column, line, count, step, Along::kColumns);
}

}  // extern "C"
