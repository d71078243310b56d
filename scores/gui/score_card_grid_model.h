// The card grid (AdvGrid1) of the score card screen as a table model over
// the score card list: 순번, 반, 시작번호, 끝번호 and one column per student of
// a card, each cell's text, colours, font and hint answered when the view
// paints it.
#pragma once

#include <QFont>

#include "gui/card_grid_model.h"
#include "gui/grid_text.h"
#include "gui/qt_text.h"
#include "scores/score_card_list.h"

namespace tallyo {

class ScoreCardGridModel : public CardGridModel {
  Q_OBJECT

 public:
  explicit ScoreCardGridModel(const ScoreCardList& list, QObject* parent = nullptr);

  // Column width in pixels as the grid shows it.
  static int ColumnWidth(int column);

 private:
  int ListCount() const override { return list_.Count(); }
  int ListColumnCount() const override { return list_.ColumnCount(); }
  QString HeaderText(int column) const override { return FromCp949(list_.ColumnHeader(column)); }
  QString HeaderHint(int column) const override { return FromCp949(list_.CellHint(0, column)); }
  int ClassOf(int row) const override { return list_.ClassNo(row); }
  QVariant HeaderFont() const override { return font_; }

  QString CellText(int row, int column) const override {
    return GridText(list_.CellText(row, column));
  }
  QVariant CellHint(int row, int column, bool) const override {
    return FromCp949(list_.CellHint(row, column));
  }
  QVariant CellFont(int row, int column, bool card) const override {
    return card && column == kScoreClassColumn && ClassChangesAt(row) ? class_font_ : font_;
  }
  QVariant CellForeground(int row, int column) const override;
  QVariant CellBackground(int row, int column) const override;

  const ScoreCardList& list_;
  QVariant font_;        // every cell and the header row
  QVariant class_font_;  // a class that differs from the row above
};

}  // namespace tallyo
