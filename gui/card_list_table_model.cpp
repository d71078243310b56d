/*
 * Reports row and column counts from the counters that subclasses update, and wraps each change in
 * the reset, insert or data-changed signals that views need.
 */
#include "gui/card_list_table_model.h"

#include <algorithm>

namespace tallyo {

int CardListTableModel::rowCount(const QModelIndex& parent) const {
  // The count never drops below one row, so an empty list still shows one blank row.
  return parent.isValid() ? 0 : std::max(rows_, 1);
}

int CardListTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

void CardListTableModel::ShowReset(int rows, int columns) {
  beginResetModel();
  rows_ = rows;
  columns_ = columns;
  endResetModel();
}

void CardListTableModel::ShowAppended(int row) {
  // Row 1 already exists as the blank row, so only cards from 2 on are inserted, at 0-based
  // position row - 1.
  if (row > 1) {
    beginInsertRows({}, row - 1, row - 1);
    rows_ = row;
    endInsertRows();
  } else {
    // The first card fills the grid's empty row.
    rows_ = row;
    emit dataChanged(index(0, 0), index(0, columns_ - 1));
  }
}

}  // namespace tallyo
