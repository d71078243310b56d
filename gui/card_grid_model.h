// What the card grid models of the reading screens share: a table model over
// a screen's card list with one row per card (Qt row i is list row i + 1)
// and one empty row while the list holds none, which follows the list as
// cards come, change and go. A kind's model answers the cells; a kind whose
// cards carry no class has no class column.
#pragma once

#include <QAbstractTableModel>

#include "gui/grid_cell_look.h"

namespace tallyo {

class CardGridModel : public QAbstractTableModel, public GridCellLooks {
  Q_OBJECT

 public:
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // The header row: the column's header text and hint, centred, in the
  // plain fixed font.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // A cell: the kind's text, hint, font and colours, centred; the fixed
  // columns stand on the button colour.
  QVariant data(const QModelIndex& index, int role) const override;
  // The same cell as data() gives it, without the hint.
  void CellLook(const QModelIndex& index, GridCellLook& look) const override;

  // Follow the list (called by the list's observer, after the change).
  void CardsReset();
  void CardAppended(int row);
  void CardChanged(int row);
  void CardRemoved(int row);
  // While new rows are held, cards that come reach the grid only with
  // ShowHeldRows, all at once: a stack streaming in has the grid take in its
  // new rows once a paint rather than once a card. Ending the hold shows
  // the rows held.
  void HoldNewRows(bool hold);
  void ShowHeldRows();

 protected:
  static constexpr int kNoClassColumn = -1;

  // `class_column`: the column whose look depends on the row above, or
  // kNoClassColumn; columns below `fixed_columns` are the fixed ones; the
  // list holds `cards` cards in `columns` columns.
  CardGridModel(int class_column, int fixed_columns, int cards, int columns, QObject* parent);

  // The list's cards and columns now.
  virtual int ListCount() const = 0;
  virtual int ListColumnCount() const = 0;
  // The header text, hint and font of a column.
  virtual QString HeaderText(int column) const = 0;
  virtual QString HeaderHint(int column) const = 0;
  virtual QVariant HeaderFont() const = 0;
  // The look of the cell in list row `row` (1-based); `card` is false on the
  // empty row of an empty list. Text and colours are asked for cards only,
  // the background only beyond the fixed columns.
  virtual QString CellText(int row, int column) const = 0;
  virtual QVariant CellHint(int row, int column, bool card) const = 0;
  virtual QVariant CellFont(int row, int column, bool card) const = 0;
  virtual QVariant CellForeground(int row, int column) const = 0;
  virtual QVariant CellBackground(int row, int column) const = 0;

  // The cards the view knows of (at most the list's count while it changes).
  int CardRows() const { return rows_; }

  // The class of the card in row `row` (1-based); without a class column
  // every card is in one class.
  virtual int ClassOf(int /*row*/) const { return 0; }
  // Whether the class of row `row` differs from the row above, as it does on
  // the first row: the class then stands out.
  bool ClassChangesAt(int row) const { return row == 1 || ClassOf(row) != ClassOf(row - 1); }

 private:
  void RepaintClassCell(int row);
  // A cell's background: the fixed columns stand on the button colour.
  QVariant BackgroundAt(int row, int column, bool card) const;

  int class_column_;
  int fixed_columns_;
  int rows_ = 0;
  int columns_ = 0;
  bool holding_new_rows_ = false;
  // The list's count the grid has yet to reach (0: none held).
  int held_rows_ = 0;
};

}  // namespace tallyo
