#include "student/gui/student_card_grids.h"

#include <QHeaderView>

#include "gui/class_summary_grid.h"
#include "gui/fixed_columns_table_view.h"

#include "student/gui/student_card_grid_model.h"

namespace tallyo {
namespace {

constexpr int kFixedCardColumns = 6;  // the first non-fixed column is the current one

}  // namespace

StudentCardGrids::StudentCardGrids(StudentCardList& list, std::function<void(int row)> card_entered)
    : list_(list),
      card_entered_(std::move(card_entered)),
      card_model_(std::make_unique<StudentCardGridModel>(list)),
      card_grid_(new FixedColumnsTableView(kFixedCardColumns)),
      summary_grid_(new ClassSummaryGrid(list.Summary())) {
  card_grid_->setObjectName(QStringLiteral("AdvGrid1"));
  card_grid_->setAccessibleName(QStringLiteral("학생카드 목록"));
  card_grid_->verticalHeader()->hide();
  card_grid_->verticalHeader()->setDefaultSectionSize(22);
  card_grid_->horizontalHeader()->setMinimumSectionSize(10);
  // The header keeps its plain fixed font over the current column too, and a
  // text a little wider than its narrow column shows whole, not as "1…".
  for (QTableView* part : {static_cast<QTableView*>(card_grid_), card_grid_->fixedPart()}) {
    part->horizontalHeader()->setHighlightSections(false);
    part->setTextElideMode(Qt::ElideNone);
    part->setWordWrap(false);
  }
  card_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  card_grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  card_grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  card_grid_->setTabKeyNavigation(true);
  card_grid_->setFont(QFont(QStringLiteral("굴림"), 10));
  card_grid_->setModel(card_model_.get());

  list_.SetObserver(this);
}

StudentCardGrids::~StudentCardGrids() {
  list_.SetObserver(nullptr);
  // The views go before the models they show.
  delete card_grid_;
  delete summary_grid_;
}

void StudentCardGrids::ApplyShape() {
  for (int column = 0; column < card_model_->columnCount(); ++column) {
    card_grid_->setColumnWidth(column, StudentCardGridModel::ColumnWidth(column));
  }
  QModelIndex first = card_model_->index(0, kFixedCardColumns);
  card_grid_->setCurrentIndex(first);
  card_grid_->scrollTo(first);
}

void StudentCardGrids::CardsReset() {
  card_model_->CardsReset();
  summary_grid_->SummaryReset();
  ApplyShape();
}

void StudentCardGrids::CardAppended(int row) {
  card_model_->CardAppended(row);
  card_entered_(row);
}

void StudentCardGrids::CardChanged(int row) {
  card_model_->CardChanged(row);
}

void StudentCardGrids::CardRemoved(int row) {
  card_model_->CardRemoved(row);
}

void StudentCardGrids::ClassSummaryChanged(int column, bool added) {
  summary_grid_->ClassChanged(column, added);
}

void StudentCardGrids::ShowCard(int row) {
  card_grid_->ScrollToRow(row - 1);
}

}  // namespace tallyo
