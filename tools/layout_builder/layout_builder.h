// Writing a card layout record item by name instead of byte by byte, for the
// tools that describe printed card designs (the demo program folder, the
// layout presets).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/layout_items.h"
#include "core/layout_record.h"

namespace tallyo {

// A layout record built from its settings (its first bytes) and its items
// by name; everything else is 0.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(std::initializer_list<uint8_t> settings);

  LayoutBuilder& Set(LayoutItem item, int value);
  // A mark, or the first mark of a field, at (column, line).
  LayoutBuilder& At(const CellItems& cell, int column, int line);
  LayoutBuilder& At(const FieldItems& field, int column, int line);
  // Points of point marks 1, 2, ... in order.
  LayoutBuilder& Points(std::span<const LayoutItem> items, std::initializer_list<int> points);
  // Point marks in one row from (column, line), worth `points` in order.
  LayoutBuilder& PointMarksInOneRow(const PointMarkItems& items, int column, int line,
                                    std::initializer_list<int> points);
  // An answer-key card's run of point marks of the first question from
  // (column, line), worth `points` in order.
  LayoutBuilder& QuestionPointMarks(const answer_key_items::QuestionPointItems& items, int column,
                                    int line, std::initializer_list<int> points);

  LayoutRecord Build() const { return record_; }

 private:
  LayoutRecord record_;
};

}  // namespace tallyo
