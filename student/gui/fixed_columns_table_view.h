// A table view whose first columns stay in place while the others scroll
// sideways, as the fixed columns of a grid do. A second view over the same
// model and selection shows only those columns, side by side with the
// scrolling cells: it takes the place of the row header, so it never covers
// the cells and scrolling them only paints what comes into sight.
#pragma once

#include <QTableView>

namespace tallyo {

class FixedColumnsTableView : public QTableView {
  Q_OBJECT

 public:
  explicit FixedColumnsTableView(int fixed_columns, QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // The view that shows the fixed columns.
  QTableView* fixedPart() const { return fixed_; }

 protected:
  void updateGeometries() override;

 private:
  void MatchColumns();
  void PlaceFixedPart();
  int FixedWidth() const;

  int fixed_columns_;
  QTableView* fixed_;
};

}  // namespace tallyo
