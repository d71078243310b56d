#include "gui/fixed_columns_table_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "gui/dark_handle_style.h"
#include "gui/grid_cell_delegate.h"
#include "gui/partial_repaint_scroll_bar.h"

namespace tallyo {

namespace {

// The row header's place, kept as wide as the fixed columns: the table lays
// its cells out beside it, and the fixed part lies over it. It shows nothing
// and stays shown even when asked to hide, as a plain grid's row header is.
class FixedPartSpace : public QHeaderView {
 public:
  explicit FixedPartSpace(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    // Nothing to scroll or repaint beneath the fixed part as the rows move.
    viewport()->hide();
  }

  void SetWidth(int width) {
    width_ = width;
    setFixedWidth(width);
  }
  QSize sizeHint() const override { return {width_, 0}; }
  void setVisible(bool) override { QHeaderView::setVisible(true); }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  int width_ = 0;
};

// Where the rows were scrolled to the end, a model that holds back rows
// gives more.
void FetchMoreAtEnd(QTableView& view, int value) {
  QAbstractItemModel* model = view.model();
  if (model != nullptr && value == view.verticalScrollBar()->maximum() &&
      model->canFetchMore(view.rootIndex())) {
    model->fetchMore(view.rootIndex());
  }
}

// The fixed part, painting only new rows as the scrolling part does.
class FixedPart : public GridLinesTableView {
 public:
  explicit FixedPart(QWidget* parent) : GridLinesTableView(parent) {}

  void setModel(QAbstractItemModel* model) override {
    QTableView::setModel(model);
    new_rows_.Watch(model, this);
  }
  // What the view would lay out once window messages run.
  void LayOutNow() { executeDelayedItemsLayout(); }
  void doItemsLayout() override {
    if (new_rows_.PaintOnlyNewRows(*this)) {
      // Its bars are never shown and only rows came: of its whole layout
      // only the row range changes.
      verticalScrollBar()->setRange(0,
                                    std::max(verticalHeader()->length() - viewport()->height(), 0));
    } else {
      QTableView::doItemsLayout();
    }
  }

 protected:
  // As the scrolling part's.
  void verticalScrollbarValueChanged(int value) override {
    if (viewport()->underMouse()) {
      QTableView::verticalScrollbarValueChanged(value);
    } else {
      FetchMoreAtEnd(*this, value);
    }
  }

 private:
  NewRowsWatch new_rows_;
};

}  // namespace

void NewRowsWatch::Watch(QAbstractItemModel* model, QObject* context) {
  others_changed_ = true;
  QObject::connect(model, &QAbstractItemModel::rowsInserted, context,
                   [this](const QModelIndex& parent, int first) {
                     if (parent.isValid()) others_changed_ = true;
                     first_new_row_ = first_new_row_ < 0 ? first : std::min(first_new_row_, first);
                   });
  auto others = [this] { others_changed_ = true; };
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, others);
  QObject::connect(model, &QAbstractItemModel::rowsMoved, context, others);
  QObject::connect(model, &QAbstractItemModel::columnsInserted, context, others);
  QObject::connect(model, &QAbstractItemModel::columnsRemoved, context, others);
  QObject::connect(model, &QAbstractItemModel::columnsMoved, context, others);
  QObject::connect(model, &QAbstractItemModel::modelReset, context, others);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, context, others);
}

bool NewRowsWatch::PaintOnlyNewRows(QTableView& view) {
  bool only_rows_came = !others_changed_ && first_new_row_ >= 0;
  if (only_rows_came) {
    // Below the last row there is only background, as there was before.
    QWidget* cells = view.viewport();
    const int last_row = view.model()->rowCount(view.rootIndex()) - 1;
    const int top = std::max(view.rowViewportPosition(first_new_row_), 0);
    const int bottom =
        std::min(view.rowViewportPosition(last_row) + view.rowHeight(last_row), cells->height());
    if (top < bottom) cells->update(0, top, cells->width(), bottom - top);
  }
  first_new_row_ = -1;
  others_changed_ = false;
  return only_rows_came;
}

FixedColumnsTableView::FixedColumnsTableView(int fixed_columns, QWidget* parent)
    : GridLinesTableView(parent), fixed_columns_(fixed_columns), fixed_(new FixedPart(this)) {
  setVerticalHeader(new FixedPartSpace(this));
  setCornerButtonEnabled(false);
  fixed_->setObjectName(QStringLiteral("FixedColumns"));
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
  fixed_->raise();

  // Laying the table out sets the sideways range twice (the plain table's,
  // then ours, which starts past the fixed columns); these bars repaint only
  // what differs in the end.
  setHorizontalScrollBar(new PartialRepaintScrollBar(Qt::Horizontal));
  setVerticalScrollBar(new PartialRepaintScrollBar(Qt::Vertical));
  UseDarkScrollHandles(this);
  // The bars' places fill their own background: a bar that moves then
  // repaints only itself, not the grid and the screen beneath it too.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    if (QWidget* place = bar->parentWidget()) place->setAutoFillBackground(true);
  }

  connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
          &QScrollBar::setValue);
  // Rows that come may be scrolled into sight before the fixed part has laid
  // them out; once it has, it takes up the scrolling part's place again.
  connect(fixed_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { fixed_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int size) {
            if (column < fixed_columns_) {
              fixed_->setColumnWidth(column, size);
              updateGeometries();
            }
          });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int size) { fixed_->setRowHeight(row, size); });
}

void FixedColumnsTableView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  fixed_->setModel(model);
  fixed_->setSelectionModel(selectionModel());
  new_rows_.Watch(model, this);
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
    fixed_->setColumnHidden(column, column >= fixed_columns_);
    if (column < fixed_columns_) fixed_->setColumnWidth(column, columnWidth(column));
  }
  updateGeometries();
}

int FixedColumnsTableView::FixedWidth() const {
  int width = 0;
  for (int column = 0; column < fixed_columns_; ++column) width += columnWidth(column);
  return width;
}

// The fixed part shows its column headers exactly when the table does.
void FixedColumnsTableView::PlaceFixedPart() {
  const bool headers = !horizontalHeader()->isHidden();
  const int header_height = headers ? horizontalHeader()->height() : 0;
  fixed_->horizontalHeader()->setVisible(headers);
  fixed_->horizontalHeader()->setFixedHeight(header_height);
  QRect cells = viewport()->geometry();
  fixed_->setGeometry(cells.left() - FixedWidth(), cells.top() - header_height, FixedWidth(),
                      header_height + cells.height());
}

// The scrolling cells start where the fixed columns end: those columns never
// scroll into sight beside themselves.
void FixedColumnsTableView::updateGeometries() {
  static_cast<FixedPartSpace*>(verticalHeader())->SetWidth(FixedWidth());
  QTableView::updateGeometries();
  QScrollBar* sideways = horizontalScrollBar();
  sideways->setRange(FixedWidth(), std::max(FixedWidth(), sideways->maximum()));
  PlaceFixedPart();
}

void FixedColumnsTableView::doItemsLayout() {
  if (new_rows_.PaintOnlyNewRows(*this)) {
    if (!LengthenRowRange()) updateGeometries();
  } else {
    QTableView::doItemsLayout();
  }
}

// Laying the table out again lays out the frame's parts too, and that brings
// both scroll bars to the front in turn, which repaints both in full. When
// rows only came and the vertical bar is shown already, only its range grows:
// nothing else of the layout changes, and the bar stays shown, so nobody needs
// to hear of the new range.
bool FixedColumnsTableView::LengthenRowRange() {
  QScrollBar* rows = verticalScrollBar();
  const int maximum = verticalHeader()->length() - viewport()->height();
  if (!rows->isVisible() || maximum <= rows->maximum() || verticalScrollMode() != ScrollPerPixel) {
    return false;
  }
  const QSignalBlocker quiet(rows);
  rows->setRange(0, maximum);
  return true;
}

// The plain view asks the display where the pointer is, to light the cell
// under it: a round trip to the display for every card that scrolls into
// sight while a stack is read. Only a pointer over the cells needs that.
void FixedColumnsTableView::verticalScrollbarValueChanged(int value) {
  if (viewport()->underMouse()) {
    QTableView::verticalScrollbarValueChanged(value);
  } else {
    FetchMoreAtEnd(*this, value);
  }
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

// A row that has just come is laid out first: the scroll range does not
// reach it before, so it would come into sight only with the next scroll.
void FixedColumnsTableView::ScrollToRow(int row) {
  static_cast<FixedPart*>(fixed_)->LayOutNow();
  executeDelayedItemsLayout();
  scrollTo(model()->index(row, std::max(currentIndex().column(), 0)));
}

}  // namespace tallyo
