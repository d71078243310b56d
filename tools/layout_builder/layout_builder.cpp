/*
 * Builds a LayoutRecord by chaining calls: the constructor copies the settings bytes to the
 * record's start, Set writes one named item, At sets an item pair's column and line, and the
 * point-mark helpers set counts before the points themselves.
 */
#include "tools/layout_builder/layout_builder.h"

#include <algorithm>

namespace tallyo {

LayoutBuilder::LayoutBuilder(std::initializer_list<uint8_t> settings) {
  std::copy(settings.begin(), settings.end(), record_.bytes.begin());
}

LayoutBuilder& LayoutBuilder::Set(LayoutItem item, int value) {
  record_.SetItem(item, value);
  return *this;
}

LayoutBuilder& LayoutBuilder::At(const CellItems& cell, int column, int line) {
  return Set(cell.column, column).Set(cell.line, line);
}

LayoutBuilder& LayoutBuilder::At(const FieldItems& field, int column, int line) {
  return Set(field.column, column).Set(field.line, line);
}

LayoutBuilder& LayoutBuilder::Points(std::span<const LayoutItem> items,
                                     std::initializer_list<int> points) {
  // Point i goes to items[i], so `items` must hold at least as many entries as `points`.
  size_t m = 0;
  for (int value : points) Set(items[m++], value);
  return *this;
}

LayoutBuilder& LayoutBuilder::PointMarksInOneRow(const PointMarkItems& items, int column, int line,
                                                 std::initializer_list<int> points) {
  const int count = static_cast<int>(points.size());
  // A single row makes the per-row count equal the total: {0, 5} gives total 2, rows 1, per_row 2.
  At(items.start, column, line).Set(items.total, count).Set(items.rows, 1);
  Set(items.per_row, count);
  return Points(items.points, points);
}

LayoutBuilder& LayoutBuilder::QuestionPointMarks(const answer_key_items::QuestionPointItems& items,
                                                 int column, int line,
                                                 std::initializer_list<int> points) {
  At(items.start, column, line).Set(items.count, static_cast<int>(points.size()));
  return Points(items.points, points);
}

}  // namespace tallyo
