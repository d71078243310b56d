/*
 * Sets up a card grid's object name, accessible name, 22-pixel row look and font. After the list
 * is emptied, it sizes every column and makes the first scrolling cell current.
 */
#include "gui/card_grid_view.h"

#include <QFont>

#include "gui/grid_look.h"

namespace tallyo {

CardGridView::CardGridView(int fixed_columns, const QString& accessible_name, int font_points,
                           QWidget* parent)
    : FixedColumnsTableView(fixed_columns, parent) {
  setObjectName(QStringLiteral("AdvGrid1"));
  setAccessibleName(accessible_name);
  SetGridLook(*this, 22);
  setFont(QFont(QStringLiteral("굴림"), font_points));
}

void CardGridView::ApplyShape(const std::function<int(int column)>& width_of) {
  for (int column = 0; column < model()->columnCount(); ++column) {
    setColumnWidth(column, width_of(column));
  }
  // Column fixedColumnCount() is the first column right of the fixed ones: with 2 fixed columns
  // this is cell (0, 2).
  QModelIndex first = model()->index(0, fixedColumnCount());
  setCurrentIndex(first);
  scrollTo(first);
}

}  // namespace tallyo
