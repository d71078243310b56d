#include "answerkey/gui/answer_key_card_grid_model.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include "gui/grid_look.h"

namespace tallyo {
namespace {

constexpr int kFixedColumns = 6;

}  // namespace

AnswerKeyCardGridModel::AnswerKeyCardGridModel(const AnswerKeyCardList& list, QObject* parent)
    : CardGridModel(kNoClassColumn, list.Count(), list.ColumnCount(), parent),
      list_(list),
      font_(GridFont(11)),
      subject_font_(GridFont(11, true)) {}

int AnswerKeyCardGridModel::ColumnWidth(int column) {
  return column < kAnswerKeyFirstAnswerColumn ? 40 : 30;
}

QVariant AnswerKeyCardGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  const int column = index.column();
  const bool card = row <= list_.Count();
  switch (role) {
    case Qt::DisplayRole:
      return card ? GridText(list_.CellText(row, column)) : QString();
    case Qt::ToolTipRole:
      return card || column < kAnswerKeyFirstAnswerColumn ? GridText(list_.CellHint(row, column))
                                                          : QString();
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return card && column == kAnswerKeySubjectColumn ? subject_font_ : font_;
    case Qt::ForegroundRole:
      return card ? Foreground(column) : QVariant();
    case Qt::BackgroundRole:
      if (column < kFixedColumns) return QGuiApplication::palette().color(QPalette::Button);
      return card ? Background(row, column) : QVariant();
    default:
      return {};
  }
}

QVariant AnswerKeyCardGridModel::Foreground(int column) const {
  switch (column) {
    case kAnswerKeyCardTotalColumn:
      return kGridOrange;
    case kAnswerKeyChoiceTotalColumn:
    case kAnswerKeyOtherTotalColumn:
      return kGridGreen;
    case kAnswerKeyWrittenTotalColumn:
      return kGridBlue;
    default:
      return {};
  }
}

QVariant AnswerKeyCardGridModel::Background(int row, int column) const {
  if (list_.HasSeveralOptions(row, column)) return kGridSeveralMarks;
  if (list_.IsUnansweredBefore(row, column)) return kGridYellow;
  return {};
}

}  // namespace tallyo
