#include "gui/grid_lines.h"

#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace tallyo {
namespace {

// Under every cell the table has the style draw the row's panel. The
// program's style leaves it empty unless the cell is selected or alternate,
// but works out its colours first, for each of the dozens of cells of a row.
class EmptyRowPanelStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelItemViewRow) {
      const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
      if (cell != nullptr && !(cell->state & State_Selected) &&
          !(cell->features & QStyleOptionViewItem::Alternate)) {
        return;
      }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

// One for all tables, while the program's style is the one it knows.
QStyle* TableStyle() {
  static QPointer<QStyle> style;  // goes with the application
  if (style == nullptr && QApplication::style()->name() == QLatin1String("fusion")) {
    style = new EmptyRowPanelStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace

GridLinesTableView::GridLinesTableView(QWidget* parent) : QTableView(parent) {
  // The table still leaves the line's pixel at each cell's edge free; it
  // just draws nothing there.
  setGridStyle(Qt::NoPen);
  if (QStyle* style = TableStyle()) setStyle(style);
}

void GridLinesTableView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!showGrid()) return;
  QStyleOptionViewItem cell_option;
  initViewItemOption(&cell_option);
  const QHeaderView& columns = *horizontalHeader();
  const QHeaderView& rows = *verticalHeader();
  if (columns.count() == 0 || rows.count() == 0) return;
  const bool right_to_left = isRightToLeft();
  QWidget& cells = *viewport();
  // The last pixel the lines reach on either axis.
  const int last_x = columns.length() - columns.offset() - (right_to_left ? 0 : 1);
  const int last_y = rows.length() - rows.offset() - 1;

  QPainter painter(&cells);
  const QColor colour = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &cell_option, this)));
  for (QRect area : event->region()) {
    area.setBottom(std::min(area.bottom(), last_y));
    if (right_to_left) {
      area.setLeft(std::max(area.left(), cells.width() - last_x));
    } else {
      area.setRight(std::min(area.right(), last_x));
    }
    if (!area.isValid()) continue;
    int first_row = rows.visualIndexAt(area.top());
    int last_row = rows.visualIndexAt(area.bottom());
    if (last_row < 0) last_row = rows.count() - 1;
    if (first_row < 0) first_row = 0;
    for (int visual = first_row; visual <= last_row; ++visual) {
      const int row = rows.logicalIndex(visual);
      if (rows.isSectionHidden(row)) continue;
      const int y = rowViewportPosition(row) + rowHeight(row) - 1;
      painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
    }
    int first_column = columns.visualIndexAt(right_to_left ? area.right() : area.left());
    int last_column = columns.visualIndexAt(right_to_left ? area.left() : area.right());
    if (first_column < 0) first_column = 0;
    if (last_column < 0) last_column = columns.count() - 1;
    if (first_column > last_column) std::swap(first_column, last_column);
    for (int visual = first_column; visual <= last_column; ++visual) {
      const int column = columns.logicalIndex(visual);
      if (columns.isSectionHidden(column)) continue;
      int x = columnViewportPosition(column);
      if (!right_to_left) x += columnWidth(column) - 1;
      painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
    }
  }
}

}  // namespace tallyo
