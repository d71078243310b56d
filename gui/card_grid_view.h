// The card grid "AdvGrid1" of a reading screen: one row per card under one
// header row, its first columns fixed while the others scroll, the header in
// the plain fixed font, one cell current at a time, the tab key going from
// cell to cell and texts a little wider than their narrow column shown whole.
#pragma once

#include <QString>
#include <functional>

#include "gui/fixed_columns_table_view.h"

namespace tallyo {

class CardGridView : public FixedColumnsTableView {
  Q_OBJECT

 public:
  // Cells in "굴림" of `font_points` points, rows 22 pixels high.
  CardGridView(int fixed_columns, const QString& accessible_name, int font_points,
               QWidget* parent = nullptr);

  // After the list was emptied: every column `width_of` pixels wide, and the
  // first cell after the fixed columns current and in sight.
  void ApplyShape(const std::function<int(int column)>& width_of);
};

}  // namespace tallyo
