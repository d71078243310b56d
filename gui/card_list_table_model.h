// What the card grids of the reading screens share as table models over a
// card list: they hold no texts of their own, only how many cards and
// columns the view knows of. With no card a grid keeps one empty row; the
// first card fills it and later cards come as new rows.
#pragma once

#include <QAbstractTableModel>

namespace tallyo {

class CardListTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Over a list that holds `rows` cards in `columns` columns.
  CardListTableModel(int rows, int columns, QObject* parent)
      : QAbstractTableModel(parent), rows_(rows), columns_(columns) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;

 protected:
  // The list was emptied, or its columns changed; it holds `rows` cards.
  void ShowReset(int rows, int columns);
  // Card `row` (1-based) was appended.
  void ShowAppended(int row);

  int rows_;  // cards shown, as the view knows them
  int columns_;
};

}  // namespace tallyo
