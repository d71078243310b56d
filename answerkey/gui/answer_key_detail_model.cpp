/*
 * Table model over the last card's details, holding no data of its own. The list's detail row 0 is
 * the horizontal header and its later rows are the table, so Qt row i reads detail row i + 1.
 * DetailsChanged tells the views to repaint.
 */
#include "answerkey/gui/answer_key_detail_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "gui/grid_text.h"

namespace tallyo {

AnswerKeyDetailModel::AnswerKeyDetailModel(const AnswerKeyCardList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list), font_(QFont(QStringLiteral("굴림"), 11)) {}

int AnswerKeyDetailModel::rowCount(const QModelIndex& parent) const {
  // Detail row 0 goes to the header, so the table has one row fewer.
  return parent.isValid() ? 0 : kAnswerKeyDetailRows - 1;
}

int AnswerKeyDetailModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kAnswerKeyDetailColumns;
}

int AnswerKeyDetailModel::ColumnWidth(int column) {
  // The heading column is 100 px wide and the question columns 30 px.
  return column == 0 ? 100 : 30;
}

QVariant AnswerKeyDetailModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return GridText(list_.DetailText(index.row() + 1, index.column()));
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return font_;
    case Qt::BackgroundRole:
      // The heading column takes the palette's button colour so that it looks like a heading.
      if (index.column() == 0) return QGuiApplication::palette().color(QPalette::Button);
      return {};
    default:
      return {};
  }
}

QVariant AnswerKeyDetailModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (orientation != Qt::Horizontal) {
    // The vertical header falls back to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (role) {
    case Qt::DisplayRole:
      return GridText(list_.DetailText(0, section));
    case Qt::FontRole:
      return font_;
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    default:
      return {};
  }
}

void AnswerKeyDetailModel::DetailsChanged() {
  // Starts at column 1 because the heading column's texts do not change with the card.
  emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace tallyo
