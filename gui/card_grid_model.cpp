/*
 * Implements the grid model shared by the reading screens. Qt's row and cell queries map Qt row i
 * to list row i + 1 and hand the look to the kind's virtual methods. rows_ counts the cards the
 * view has been told of, which can trail the list. The list's append, change and remove
 * notifications move it with matching insert, remove or dataChanged signals, while a hold lets
 * appends pile up until ShowHeldRows inserts them at once.
 */
#include "gui/card_grid_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace tallyo {

CardGridModel::CardGridModel(int class_column, int fixed_columns, int cards, int columns,
                             QObject* parent)
    : QAbstractTableModel(parent),
      class_column_(class_column),
      fixed_columns_(fixed_columns),
      rows_(cards),
      columns_(columns) {}

int CardGridModel::rowCount(const QModelIndex& parent) const {
  // At least one row, so an empty list still shows a blank row.
  return parent.isValid() ? 0 : std::max(rows_, 1);
}

int CardGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant CardGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (role) {
    case Qt::DisplayRole:
      return HeaderText(section);
    case Qt::ToolTipRole:
      return HeaderHint(section);
    case Qt::FontRole:
      return HeaderFont();
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    default:
      return {};
  }
}

QVariant CardGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Qt rows are 0-based, list rows 1-based; past the list's count a row is the blank row.
  const int row = index.row() + 1;
  const int column = index.column();
  const bool card = row <= ListCount();
  switch (role) {
    case Qt::DisplayRole:
      return card ? CellText(row, column) : QString();
    case Qt::ToolTipRole:
      return CellHint(row, column, card);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return CellFont(row, column, card);
    case Qt::ForegroundRole:
      return card ? CellForeground(row, column) : QVariant();
    case Qt::BackgroundRole:
      return BackgroundAt(row, column, card);
    default:
      return {};
  }
}

void CardGridModel::CellLook(const QModelIndex& index, GridCellLook& look) const {
  const int row = index.row() + 1;
  const int column = index.column();
  const bool card = row <= ListCount();
  look.text = card ? CellText(row, column) : QString();
  look.font = CellFont(row, column, card);
  look.foreground = card ? CellForeground(row, column) : QVariant();
  look.background = BackgroundAt(row, column, card);
  look.alignment = Qt::AlignCenter;
}

QVariant CardGridModel::BackgroundAt(int row, int column, bool card) const {
  // Fixed columns take the button colour even on the blank row.
  if (column < fixed_columns_) return QGuiApplication::palette().color(QPalette::Button);
  return card ? CellBackground(row, column) : QVariant();
}

void CardGridModel::CardsReset() {
  // Held appends are dropped; the reset takes the list's full count anyway.
  held_rows_ = 0;
  beginResetModel();
  rows_ = ListCount();
  columns_ = ListColumnCount();
  endResetModel();
}

void CardGridModel::HoldNewRows(bool hold) {
  holding_new_rows_ = hold;
  if (!hold) ShowHeldRows();
}

void CardGridModel::ShowHeldRows() {
  const int count = held_rows_;
  held_rows_ = 0;
  if (count == 0) return;
  // Going from the blank row to cards reuses it: rows_ 0 and count 3 repaint row 0, set rows_ to
  // 1, then insert rows 1 and 2.
  if (rows_ == 0) {
    // The first card fills the grid's empty row.
    rows_ = 1;
    emit dataChanged(index(0, 0), index(0, columns_ - 1));
  }
  // Only the rows past those already shown are inserted.
  if (count > rows_) {
    beginInsertRows({}, rows_, count - 1);
    rows_ = count;
    endInsertRows();
  }
}

void CardGridModel::CardAppended(int row) {
  if (holding_new_rows_) {
    // Each held append records the list row just added, the count the grid must reach.
    held_rows_ = row;
    return;
  }
  // The first card replaces the blank row instead of adding one.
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

void CardGridModel::CardChanged(int row) {
  if (row > rows_) return;  // held: it shows as it is when it comes
  emit dataChanged(index(row - 1, 0), index(row - 1, columns_ - 1));
  // The next row's class cell compares its class with this row's, so its look may change.
  RepaintClassCell(row + 1);
}

void CardGridModel::CardRemoved(int row) {
  // With rows held, held_rows_ follows the list's count: rows_ 5, held 7, removing row 7 leaves
  // held 6 and emits nothing; removing row 6 then leaves 5, and the hold ends.
  if (held_rows_ > 0) {
    --held_rows_;  // the list's count now
    if (row > rows_) {
      // A held card went: what the grid shows stays.
      if (held_rows_ <= rows_) held_rows_ = 0;
      return;
    }
  }
  if (rows_ > 1) {
    beginRemoveRows({}, row - 1, row - 1);
    --rows_;
    endRemoveRows();
    // Later rows are renumbered, and the row now at `row` has a new row above.
    if (row <= rows_) {
      // Repaints columns 0 through the class column, or only column 0 without one, for the moved
      // rows: removing row 3 of 10 with class column 2 repaints Qt rows 2 to 8, columns 0 to 2.
      emit dataChanged(index(row - 1, 0), index(rows_ - 1, std::max(class_column_, 0)));
    }
  } else {
    // With one card the grid keeps its row, cleared.
    rows_ = 0;
    emit dataChanged(index(0, 0), index(0, columns_ - 1));
  }
}

void CardGridModel::RepaintClassCell(int row) {
  // No signal without a class column, or for a row the view does not show yet.
  if (class_column_ != kNoClassColumn && row >= 1 && row <= rows_) {
    QModelIndex cell = index(row - 1, class_column_);
    emit dataChanged(cell, cell);
  }
}

}  // namespace tallyo
