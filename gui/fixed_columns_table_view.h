// A table view whose first columns stay in place while the others scroll
// sideways, as the fixed columns of a grid do. A second view over the same
// model and selection shows only those columns, side by side with the
// scrolling cells: it takes the place of the row header, so it never covers
// the cells and scrolling them only paints what comes into sight.
#pragma once

#include <QTableView>

#include "gui/grid_lines.h"

namespace tallyo {

// A table lays itself out again after rows come and then repaints all its
// cells. When rows only came, the cells above the first of them stay as they
// are (a scroll moves their pixels) and so does the empty space below the
// last, so a table needs to paint just the new rows.
class NewRowsWatch {
 public:
  void Watch(QAbstractItemModel* model, QObject* context);
  // When only rows came since the last layout, asks `view` to paint them and
  // returns true; otherwise the view must lay
  // itself out and paint as usual.
  bool PaintOnlyNewRows(QTableView& view);

 private:
  int first_new_row_ = -1;
  bool others_changed_ = true;
};

class FixedColumnsTableView : public GridLinesTableView {
  Q_OBJECT

 public:
  explicit FixedColumnsTableView(int fixed_columns, QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // The view that shows the fixed columns.
  QTableView* fixedPart() const { return fixed_; }
  // The first column that scrolls sideways.
  int fixedColumnCount() const { return fixed_columns_; }
  // Brings `row` into sight in the current column.
  void ScrollToRow(int row);

 protected:
  void updateGeometries() override;
  void doItemsLayout() override;
  void verticalScrollbarValueChanged(int value) override;

 private:
  void MatchColumns();
  // True when it could take in new rows by lengthening the vertical range alone.
  bool LengthenRowRange();
  void PlaceFixedPart();
  int FixedWidth() const;

  int fixed_columns_;
  QTableView* fixed_;
  NewRowsWatch new_rows_;
};

}  // namespace tallyo
