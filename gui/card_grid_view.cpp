#include "gui/card_grid_view.h"

#include <QHeaderView>

namespace tallyo {

CardGridView::CardGridView(int fixed_columns, const QString& accessible_name, int font_points,
                           QWidget* parent)
    : FixedColumnsTableView(fixed_columns, parent) {
  setObjectName(QStringLiteral("AdvGrid1"));
  setAccessibleName(accessible_name);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(22);
  horizontalHeader()->setMinimumSectionSize(10);
  // The header keeps its plain fixed font over the current column too, and a
  // text a little wider than its narrow column shows whole, not as "1…".
  for (QTableView* part : {static_cast<QTableView*>(this), fixedPart()}) {
    part->horizontalHeader()->setHighlightSections(false);
    part->setTextElideMode(Qt::ElideNone);
    part->setWordWrap(false);
  }
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  setTabKeyNavigation(true);
  setFont(QFont(QStringLiteral("굴림"), font_points));
}

void CardGridView::ApplyShape(const std::function<int(int column)>& width_of) {
  for (int column = 0; column < model()->columnCount(); ++column) {
    setColumnWidth(column, width_of(column));
  }
  QModelIndex first = model()->index(0, fixedColumnCount());
  setCurrentIndex(first);
  scrollTo(first);
}

}  // namespace tallyo
