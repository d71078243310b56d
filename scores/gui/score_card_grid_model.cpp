#include "scores/gui/score_card_grid_model.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "gui/grid_look.h"
#include "gui/grid_text.h"

namespace tallyo {

ScoreCardGridModel::ScoreCardGridModel(const ScoreCardList& list, QObject* parent)
    : CardGridModel(kScoreClassColumn, list.Count(), list.ColumnCount(), parent),
      list_(list),
      font_(GridFont(11)),
      class_font_(GridFont(11, true)) {}

int ScoreCardGridModel::ColumnWidth(int column) {
  static constexpr int kFixedWidths[kFirstSlotColumn] = {36, 36, 72, 72};
  return column >= 0 && column < kFirstSlotColumn ? kFixedWidths[column] : 40;
}

QVariant ScoreCardGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  const int column = index.column();
  const bool card = row <= list_.Count();
  switch (role) {
    case Qt::DisplayRole:
      return card ? GridText(list_.CellText(row, column)) : QString();
    case Qt::ToolTipRole:
      return FromCp949(list_.CellHint(row, column));
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return card && column == kScoreClassColumn && ClassChangesAt(row) ? class_font_ : font_;
    case Qt::ForegroundRole:
      return card ? Foreground(row, column) : QVariant();
    case Qt::BackgroundRole:
      if (column < kFirstSlotColumn) return QGuiApplication::palette().color(QPalette::Button);
      return card ? Background(row, column) : QVariant();
    default:
      return {};
  }
}

QVariant ScoreCardGridModel::Foreground(int row, int column) const {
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
QVariant ScoreCardGridModel::Background(int row, int column) const {
  return list_.Score(row, column - kFirstSlotColumn + 1) < 0 ? QVariant(kGridYellow) : QVariant();
}

}  // namespace tallyo
