// A table whose lines between cells are painted as one-pixel rectangles. The
// table's own lines go through the painter's line stroker, which sets every
// pixel of a line on its own: for the few dozen lines of each new card row
// that cost more than the row's texts. A filled rectangle sets the same
// pixels a run at a time.
#pragma once

#include <QTableView>

namespace tallyo {

// Paints the lines of its cells where a paint asks for them, as the table
// paints them: a solid line along the right and the bottom edge of each
// cell, as far as the last row and column reach, in the colour the style
// gives the view's cells. The cells keep their place and size.
class GridLinesTableView : public QTableView {
 public:
  explicit GridLinesTableView(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tallyo
