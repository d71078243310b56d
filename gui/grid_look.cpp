/*
 * Gives a fixed-columns grid the shared look of the reading screens and builds the font their
 * cells use.
 */
#include "gui/grid_look.h"

#include <QHeaderView>

#include "gui/fixed_columns_table_view.h"

namespace tallyo {

void SetGridLook(FixedColumnsTableView& grid, int row_height) {
  grid.verticalHeader()->hide();
  grid.verticalHeader()->setDefaultSectionSize(row_height);
  grid.horizontalHeader()->setMinimumSectionSize(10);
  // The settings for drawing and laying out cells go to the scrolling view and its fixed part
  // alike, so the two parts match.
  for (QTableView* part : {static_cast<QTableView*>(&grid), grid.fixedPart()}) {
    part->horizontalHeader()->setHighlightSections(false);
    part->setTextElideMode(Qt::ElideNone);
    part->setWordWrap(false);
  }
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setSelectionBehavior(QAbstractItemView::SelectItems);
  grid.setTabKeyNavigation(true);
}

QFont GridFont(int point_size, bool bold) {
  // SetUpKoreanFonts maps this family name to an installed Korean font, so these cells get Hangul
  // glyphs.
  QFont font(QStringLiteral("굴림"), point_size);
  font.setBold(bold);
  return font;
}

}  // namespace tallyo
