/*
 * Supplies the score card grid's column widths, colours and fonts from the score card list. The
 * constructor hands CardGridModel the class column, the first slot column and the list's current
 * size, and colours are worked out per cell only when asked.
 */
#include "scores/gui/score_card_grid_model.h"

#include <QColor>

#include "gui/grid_look.h"
#include "gui/grid_text.h"

namespace tallyo {

ScoreCardGridModel::ScoreCardGridModel(const ScoreCardList& list, QObject* parent)
    : CardGridModel(kScoreClassColumn, kFirstSlotColumn, list.Count(), list.ColumnCount(), parent),
      list_(list),
      font_(GridFont(11)),
      class_font_(GridFont(11, true)) {}

int ScoreCardGridModel::ColumnWidth(int column) {
  // Widths of 순번, 반, 시작번호 and 끝번호 in that order; every other column, each slot included, gets 40.
  static constexpr int kFixedWidths[kFirstSlotColumn] = {36, 36, 72, 72};
  return column >= 0 && column < kFirstSlotColumn ? kFixedWidths[column] : 40;
}

QVariant ScoreCardGridModel::CellForeground(int row, int column) const {
  switch (column) {
    case kScoreClassColumn:
      return ClassChangesAt(row) ? QVariant(kGridOrange) : QVariant();
    case kScoreStartColumn:
      return kGridBlue;
    case kScoreEndColumn:
      return kGridGreen;
    default:
      return {};
  }
}

// A student without a score stands out.
QVariant ScoreCardGridModel::CellBackground(int row, int column) const {
  // Column 4 is slot 1. Score gives -1 both for no score and for a slot past the card's end, so
  // both turn yellow.
  return list_.Score(row, column - kFirstSlotColumn + 1) < 0 ? QVariant(kGridYellow) : QVariant();
}

}  // namespace tallyo
