/*
 * Gives the answer-key card grid its column widths and colours, asking the card list about each
 * cell whenever the view paints it.
 */
#include "answerkey/gui/answer_key_card_grid_model.h"

#include <QColor>
#include <QFont>
#include "gui/grid_look.h"

namespace tallyo {
namespace {

// The columns before the first answer column.
constexpr int kFixedColumns = 6;

}  // namespace

AnswerKeyCardGridModel::AnswerKeyCardGridModel(const AnswerKeyCardList& list, QObject* parent)
    : CardGridModel(kNoClassColumn, kFixedColumns, list.Count(), list.ColumnCount(), parent),
      list_(list),
      font_(GridFont(11)),
      subject_font_(GridFont(11, true)) {}

int AnswerKeyCardGridModel::ColumnWidth(int column) {
  // Answer columns are 30 px wide and the columns before them 40 px.
  return column < kAnswerKeyFirstAnswerColumn ? 40 : 30;
}

QVariant AnswerKeyCardGridModel::CellForeground(int, int column) const {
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

QVariant AnswerKeyCardGridModel::CellBackground(int row, int column) const {
  // Several marks win over the unanswered colour, so a cell that matches both shows
  // kGridSeveralMarks.
  if (list_.HasSeveralOptions(row, column)) return kGridSeveralMarks;
  if (list_.IsUnansweredBefore(row, column)) return kGridYellow;
  return {};
}

}  // namespace tallyo
