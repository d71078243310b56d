#include "student/gui/student_card_grid_model.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "gui/grid_look.h"
#include "gui/grid_text.h"

namespace tallyo {
namespace {

constexpr int kFixedColumns = 6;

}  // namespace

StudentCardGridModel::StudentCardGridModel(const StudentCardList& list, QObject* parent)
    : CardGridModel(kStudentClassColumn, list.Count(), list.ColumnCount(), parent),
      list_(list),
      cell_font_(GridFont(10)),
      fixed_font_(GridFont(11)),
      class_font_(GridFont(11, true)),
      answered_font_(class_font_) {}

int StudentCardGridModel::ColumnWidth(int column) {
  switch (column) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
      return 36;
    default:
      return 30;
  }
}

QVariant StudentCardGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  int row = index.row() + 1;
  int column = index.column();
  bool card = row <= list_.Count();
  switch (role) {
    case Qt::DisplayRole:
      return card ? GridText(list_.CellText(row, column)) : QString();
    case Qt::ToolTipRole:
      return FromCp949(list_.CellHint(row, column));
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return Font(card ? row : 0, column);
    case Qt::ForegroundRole:
      return card ? Foreground(row, column) : QVariant();
    case Qt::BackgroundRole:
      if (column < kFixedColumns) return QGuiApplication::palette().color(QPalette::Button);
      return card ? Background(row, column) : QVariant();
    default:
      return {};
  }
}

QVariant StudentCardGridModel::Foreground(int row, int column) const {
  switch (column) {
    case kStudentClassColumn:
      return ClassChangesAt(row) ? QVariant(kGridOrange) : QVariant();
    case kStudentAbsenceColumn:
      return kGridOrange;
    case kStudentWrittenColumn:
      return kGridBlue;
    case kStudentOtherColumn:
      return kGridGreen;
    default:
      return {};
  }
}

// Row 0: a row without a card. The fixed columns are fixed cells and take
// the fixed font; the answered count matches their size. The fonts are made
// once: a bold copy made per cell was a font allocation per painted cell.
QVariant StudentCardGridModel::Font(int row, int column) const {
  if (row >= 1 && column == kStudentAnsweredColumn) return answered_font_;
  if (row >= 1 && column == kStudentClassColumn && ClassChangesAt(row)) return class_font_;
  return column < kFixedColumns ? fixed_font_ : cell_font_;
}

QVariant StudentCardGridModel::Background(int row, int column) const {
  switch (list_.AnswerMark(row, column)) {
    case AnswerCellMark::kSeveralOptions:
      return kGridSeveralMarks;
    case AnswerCellMark::kBlank:
      return kGridYellow;
    case AnswerCellMark::kNone:
      break;
  }
  return {};
}

}  // namespace tallyo
