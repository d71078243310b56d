/*
 * Builds the fixed-column table. The constructor makes the second view a child placed at the left
 * of the cells, shares one delegate, and mirrors scroll positions and header sizes between the
 * views. setModel gives both views one model and selection, MatchColumns hides the scrolling
 * columns in the fixed part, and PlaceFixedPart sizes it after resizes and geometry updates.
 */
#include "student/gui/fixed_columns_table_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include "student/gui/grid_cell_delegate.h"

namespace tallyo {

FixedColumnsTableView::FixedColumnsTableView(int fixed_columns, QWidget* parent)
    : QTableView(parent), fixed_columns_(fixed_columns), fixed_(new QTableView(this)) {
  fixed_->setObjectName(QStringLiteral("FixedColumns"));
  // The fixed part takes no focus and scrolls only through the main view's scroll bar.
  fixed_->setFocusPolicy(Qt::NoFocus);
  fixed_->verticalHeader()->hide();
  fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setEditTriggers(NoEditTriggers);
  fixed_->setFrameShape(QFrame::NoFrame);
  fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  auto* cells = new GridCellDelegate(this);
  setItemDelegate(cells);
  fixed_->setItemDelegate(cells);
  // Pixel scrolling keeps both parts' rows level.
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  fixed_->setVerticalScrollMode(ScrollPerPixel);
  // Putting the main viewport under the fixed part keeps the fixed columns drawn on top.
  viewport()->stackUnder(fixed_);

  // QScrollBar::setValue emits only when the value changes, so this two-way link settles after one
  // round.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
          &QScrollBar::setValue);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int size) {
            // Only fixed columns are mirrored; a new width changes the part's width, so it is
            // placed again.
            if (column < fixed_columns_) {
              fixed_->setColumnWidth(column, size);
              PlaceFixedPart();
            }
          });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int size) { fixed_->setRowHeight(row, size); });
}

void FixedColumnsTableView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  fixed_->setModel(model);
  // Sharing the selection model makes a row selected in either part show as selected in both.
  fixed_->setSelectionModel(selectionModel());
  // A reset may change the columns; new ones beyond the fixed part stay hidden there.
  connect(model, &QAbstractItemModel::modelReset, this, &FixedColumnsTableView::MatchColumns);
  connect(model, &QAbstractItemModel::columnsInserted, this, &FixedColumnsTableView::MatchColumns);
  MatchColumns();
}

void FixedColumnsTableView::MatchColumns() {
  if (model() == nullptr) return;
  fixed_->setSelectionModel(selectionModel());
  fixed_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  for (int column = 0; column < model()->columnCount(); ++column) {
    // Every column from fixed_columns_ on is hidden in the fixed part, which shows the first ones
    // at the main view's widths.
    fixed_->setColumnHidden(column, column >= fixed_columns_);
    if (column < fixed_columns_) fixed_->setColumnWidth(column, columnWidth(column));
  }
  PlaceFixedPart();
}

int FixedColumnsTableView::FixedWidth() const {
  int width = 0;
  for (int column = 0; column < fixed_columns_; ++column) width += columnWidth(column);
  return width;
}

void FixedColumnsTableView::PlaceFixedPart() {
  fixed_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  // Sits right of the row header when it is shown, as wide as the fixed columns and as tall as the
  // header plus the viewport, so its rows line up.
  fixed_->setGeometry(
      frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0), frameWidth(),
      FixedWidth(), viewport()->height() + horizontalHeader()->height());
}

void FixedColumnsTableView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFixedPart();
}

void FixedColumnsTableView::updateGeometries() {
  QTableView::updateGeometries();
  PlaceFixedPart();
}

// A cell of the fixed part is always in sight; scrolling sideways to it
// would only hide the scrolling columns.
void FixedColumnsTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (index.column() >= fixed_columns_) {
    QTableView::scrollTo(index, hint);
  } else if (index.isValid() && model()->columnCount() > fixed_columns_) {
    QTableView::scrollTo(model()->index(index.row(), fixed_columns_), hint);
  }
}

// Moving left must not end under the fixed part.
QModelIndex FixedColumnsTableView::moveCursor(CursorAction action,
                                              Qt::KeyboardModifiers modifiers) {
  QModelIndex current = QTableView::moveCursor(action, modifiers);
  if (current.isValid() && current.column() >= fixed_columns_) {
    // A cell whose left edge lies under the fixed part is scrolled into view by the overlap: with
    // a fixed width of 200 and a left edge at 150, the view scrolls left by 50.
    int hidden = FixedWidth() - visualRect(current).left();
    if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
  }
  return current;
}

}  // namespace tallyo
