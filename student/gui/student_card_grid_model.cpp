#include "student/gui/student_card_grid_model.h"

#include <QColor>

#include "gui/grid_look.h"
#include "gui/grid_text.h"

namespace tallyo {
namespace {

constexpr int kFixedColumns = 6;

}  // namespace

StudentCardGridModel::StudentCardGridModel(const StudentCardList& list, QObject* parent)
    : CardGridModel(kStudentClassColumn, kFixedColumns, list.Count(), list.ColumnCount(), parent),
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

QVariant StudentCardGridModel::CellForeground(int row, int column) const {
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

// The fixed columns are fixed cells and take the fixed font; the answered
// count matches their size. The fonts are made once: a bold copy made per
// cell was a font allocation per painted cell.
QVariant StudentCardGridModel::CellFont(int row, int column, bool card) const {
  if (card && column == kStudentAnsweredColumn) return answered_font_;
  if (card && column == kStudentClassColumn && ClassChangesAt(row)) return class_font_;
  return column < kFixedColumns ? fixed_font_ : cell_font_;
}

QVariant StudentCardGridModel::CellBackground(int row, int column) const {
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
