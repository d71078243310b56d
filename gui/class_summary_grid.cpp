/*
 * Builds the two-row class grid over ClassSummaryModel with column 0 fixed. It passes the list's
 * change calls on to the model and scrolls to the last class column the model reports as newly
 * added.
 */
#include "gui/class_summary_grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include "gui/class_summary_model.h"

namespace tallyo {
namespace {

constexpr int kRowHeight = 30;
constexpr int kTitleWidth = 125;
constexpr int kClassWidth = 45;

}  // namespace

ClassSummaryGrid::ClassSummaryGrid(const ClassSummary& summary, QWidget* parent)
    : FixedColumnsTableView(1, parent), model_(new ClassSummaryModel(summary, this)) {
  setObjectName(QStringLiteral("AdvGrid2"));
  setAccessibleName(QStringLiteral("반별 입력 현황"));
  horizontalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setDefaultSectionSize(kClassWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Sideways as soon as the classes are wider than the grid; its height
  // keeps room for the scroll bar so both rows stay whole when it shows.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
  fixedPart()->setWordWrap(false);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setModel(model_);
  setColumnWidth(0, kTitleWidth);
  // The height is two 30-pixel rows, the frame on both sides and the scroll bar's hinted height,
  // so the bar never covers a row.
  setFixedHeight(2 * kRowHeight + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
}

void ClassSummaryGrid::SummaryReset() {
  model_->SummaryReset();
  setColumnWidth(0, kTitleWidth);
  // Row 1, column 1 is the first count cell; the bar returns to the far left.
  setCurrentIndex(model_->index(1, 1));
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void ClassSummaryGrid::ClassChanged(int column) {
  // A nonzero result is the last column that came in, and it is scrolled into sight; 0 leaves the
  // view where it is.
  if (int came = model_->ClassChanged(column)) scrollTo(model_->index(1, came));
}

void ClassSummaryGrid::HoldChanges(bool hold) {
  model_->HoldChanges(hold);
  // Releasing the hold shows at once what had waited.
  if (!hold) ShowHeldChanges();
}

void ClassSummaryGrid::ShowHeldChanges() {
  if (int came = model_->ShowHeldChanges()) scrollTo(model_->index(1, came));
}

}  // namespace tallyo
