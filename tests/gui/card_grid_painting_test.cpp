// The card grid paints its cells and lines by shortcuts of its own; what they
// paint must be exactly what a plain table with the style's cell painting
// paints, for whole grids and for the strips of new rows alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "gui/card_grid_model.h"
#include "gui/fixed_columns_table_view.h"
#include "gui/grid_look.h"
#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

constexpr int kFixedColumns = 6;
constexpr int kColumns = 16;
constexpr int kRowHeight = 22;

// Cells as the student cards have them: the fixed columns on the button
// colour in the larger font, a class that stands out in bold orange, coloured
// scores and counts, answers in the small font with a marked-blank or several-marks
// background here and there, and a hint on every cell.
void FillCards(QStandardItemModel& model, int rows) {
  model.setColumnCount(kColumns);
  for (int row = 0; row < rows; ++row) {
    QList<QStandardItem*> cells;
    for (int column = 0; column < kColumns; ++column) {
      auto* cell = new QStandardItem;
      cell->setTextAlignment(Qt::AlignCenter);
      cell->setToolTip(QStringLiteral("문항 %1").arg(column));
      cell->setFont(column < kFixedColumns ? GridFont(11) : GridFont(10));
      QString text = QString::number((row * 7 + column * 3) % 5 + 1);
      if (column < kFixedColumns) {
        cell->setBackground(QGuiApplication::palette().color(QPalette::Button));
        text = QString::number(row * 13 + column);
      }
      if (column == 0) {
        text = QString::number(1 + row / 3);
        if (row % 3 == 0) {
          cell->setFont(GridFont(11, true));
          cell->setForeground(kGridOrange);
        }
      }
      if (column == 3) {
        cell->setForeground(kGridBlue);
        text = QString::number(row * 3.7, 'f', 1);  // a score with its point
      }
      if (column == 4) cell->setForeground(kGridGreen);
      if (column == 5) text = row % 2 ? QStringLiteral("결") : QString();
      if (column >= kFixedColumns && (row + column) % 5 == 0) {
        cell->setBackground(kGridYellow);
        text.clear();
      }
      if (column >= kFixedColumns && (row * column) % 7 == 3) {
        cell->setBackground(kGridSeveralMarks);
        text = QStringLiteral("*");
      }
      cell->setText(text);
      cells.append(cell);
    }
    model.appendRow(cells);
  }
}

// The same cells through a card grid model, whose cells the grid's delegate
// takes in one call rather than role by role.
class CardsOfItems : public CardGridModel {
 public:
  explicit CardsOfItems(const QStandardItemModel& items)
      : CardGridModel(kNoClassColumn, kFixedColumns, 0, kColumns, nullptr), items_(items) {}

 private:
  QVariant Item(int row, int column, int role) const {
    return items_.index(row - 1, column).data(role);
  }
  int ListCount() const override { return items_.rowCount(); }
  int ListColumnCount() const override { return items_.columnCount(); }
  QString HeaderText(int column) const override {
    return items_.headerData(column, Qt::Horizontal).toString();
  }
  QString HeaderHint(int /*column*/) const override { return {}; }
  QVariant HeaderFont() const override { return {}; }
  QString CellText(int row, int column) const override {
    return Item(row, column, Qt::DisplayRole).toString();
  }
  QVariant CellHint(int row, int column, bool /*card*/) const override {
    return Item(row, column, Qt::ToolTipRole);
  }
  QVariant CellFont(int row, int column, bool /*card*/) const override {
    return Item(row, column, Qt::FontRole);
  }
  QVariant CellForeground(int row, int column) const override {
    return Item(row, column, Qt::ForegroundRole);
  }
  QVariant CellBackground(int row, int column) const override {
    return Item(row, column, Qt::BackgroundRole);
  }

  const QStandardItemModel& items_;
};

// The grid over the item model itself, or over a card grid model of its cells.
class CardGridPaintingTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    FillCards(model, 12);
    cards.CardsReset();
    QAbstractItemModel* cells = GetParam() ? static_cast<QAbstractItemModel*>(&cards) : &model;
    plain.setModel(&model);
    plain.setItemDelegate(new QStyledItemDelegate(&plain));
    plain.verticalHeader()->hide();
    plain.verticalHeader()->setDefaultSectionSize(kRowHeight);
    plain.setWordWrap(false);
    plain.setTextElideMode(Qt::ElideNone);
    plain.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    plain.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    grid.setModel(cells);
    SetGridLook(grid, kRowHeight);
    for (QTableView* view : {static_cast<QTableView*>(&plain), static_cast<QTableView*>(&grid)}) {
      view->setFont(GridFont(10));
      view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      for (int column = 0; column < kColumns; ++column) {
        view->setColumnWidth(column, column < kFixedColumns ? 36 : 30);
      }
      view->resize(420, 200);
      view->show();
    }
    plain.setCurrentIndex(model.index(1, kFixedColumns + 1));
    grid.setCurrentIndex(cells->index(1, kFixedColumns + 1));
    for (QTableView* view : {static_cast<QTableView*>(&plain), static_cast<QTableView*>(&grid)}) {
      view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    }
    QApplication::processEvents();
    ASSERT_EQ(grid.viewport()->geometry().top(), plain.viewport()->geometry().top());
  }

  // The cells of both grids, fixed and scrolling, from the frame to the far
  // edge: the headers and frames are no part of the shortcuts.
  QRect Cells() const {
    QRect cells = grid.viewport()->geometry();
    cells.setLeft(grid.frameWidth());
    return cells;
  }

  // `view` painted only within `area`, as a repaint of just that area paints it.
  static QImage Painted(QWidget& view, const QRect& area) {
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    view.render(&picture, QPoint(), QRegion(area));  // the area's corner lands at 0,0
    return picture.copy(QRect(QPoint(0, 0), area.size()));
  }

  void ExpectSamePixels(const QRect& area) {
    const QImage expected = Painted(plain, area);
    const QImage painted = Painted(grid, area);
    ASSERT_EQ(painted.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y))
            << "at " << x << "," << y << " of " << area.x() << "," << area.y() << " "
            << area.width() << "x" << area.height();
      }
    }
  }

  QtApp app;
  QStandardItemModel model;
  CardsOfItems cards{model};
  QTableView plain;
  FixedColumnsTableView grid{kFixedColumns};
};

TEST_P(CardGridPaintingTest, WholeGridAndNewRowStripsMatchThePlainTable) {
  ExpectSamePixels(Cells());
  // The strip a new row paints, full width, and one that ends past the last row.
  const QRect cells = Cells();
  ExpectSamePixels(QRect(cells.left(), cells.top() + 3 * kRowHeight, cells.width(), kRowHeight));
  ExpectSamePixels(QRect(cells.left() + 50, cells.top() + 5 * kRowHeight - 4, 100, 3 * kRowHeight));
}

TEST_P(CardGridPaintingTest, ScrolledGridMatchesThePlainTable) {
  for (QTableView* view : {static_cast<QTableView*>(&plain), static_cast<QTableView*>(&grid)}) {
    view->verticalScrollBar()->setValue(37);
  }
  QApplication::processEvents();
  ExpectSamePixels(Cells());
}

TEST_P(CardGridPaintingTest, GridShorterThanItsViewEndsItsLinesAtTheLastRow) {
  for (int row = model.rowCount(); row > 3; --row) {
    model.removeRow(row - 1);
    cards.CardRemoved(row);
  }
  QApplication::processEvents();
  ExpectSamePixels(Cells());
}

INSTANTIATE_TEST_SUITE_P(ItemsAndCards, CardGridPaintingTest, ::testing::Bool());

}  // namespace
}  // namespace tallyo::testing
