// A model whose cells the grid cell delegate may ask for what it paints in one
// call: asking a model for every role of every cell, one role at a time, cost
// more than laying out the cell's text once did.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QVariant>

namespace tallyo {

// What the model's data() gives a cell for the roles below; a role it has no
// value for is an invalid QVariant.
struct GridCellLook {
  QString text;             // Qt::DisplayRole
  QVariant font;            // Qt::FontRole
  QVariant foreground;      // Qt::ForegroundRole
  QVariant background;      // Qt::BackgroundRole
  Qt::Alignment alignment;  // Qt::TextAlignmentRole
};

// For models whose cells have no decoration and no check box.
class GridCellLooks {
 public:
  virtual void CellLook(const QModelIndex& index, GridCellLook& look) const = 0;

 protected:
  ~GridCellLooks() = default;
};

}  // namespace tallyo
