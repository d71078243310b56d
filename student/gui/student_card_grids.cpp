/*
 * Binds the student card list to its two grids: the card model with its view, and the class
 * summary grid over the list's summary. As the list's observer, it passes each list event to the
 * model or the summary grid. It also reports every appended row to the screen's callback.
 */
#include "student/gui/student_card_grids.h"

#include "gui/card_grid_view.h"
#include "gui/class_summary_grid.h"
#include "student/gui/student_card_grid_model.h"

namespace tallyo {
namespace {

constexpr int kFixedCardColumns = 6;

}  // namespace

StudentCardGrids::StudentCardGrids(StudentCardList& list, std::function<void(int row)> card_entered)
    : list_(list),
      card_entered_(std::move(card_entered)),
      card_model_(std::make_unique<StudentCardGridModel>(list)),
      card_grid_(new CardGridView(kFixedCardColumns, QStringLiteral("학생카드 목록"), 10)),
      summary_grid_(new ClassSummaryGrid(list.Summary())) {
  card_grid_->setModel(card_model_.get());

  // Registered last, so events only arrive once the model and both views exist.
  list_.SetObserver(this);
}

StudentCardGrids::~StudentCardGrids() {
  // Unregistered before the views are deleted, so no late event reaches them.
  list_.SetObserver(nullptr);
  // The views go before the models they show.
  delete card_grid_;
  delete summary_grid_;
}

void StudentCardGrids::CardsReset() {
  card_model_->CardsReset();
  summary_grid_->SummaryReset();
  card_grid_->ApplyShape(&StudentCardGridModel::ColumnWidth);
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

void StudentCardGrids::ClassSummaryChanged(int column, bool) {
  summary_grid_->ClassChanged(column);
}

void StudentCardGrids::ShowCard(int row) {
  card_model_->ShowHeldRows();
  // List rows are 1-based and the view's rows 0-based, so list row 1 scrolls to view row 0.
  card_grid_->ScrollToRow(row - 1);
}

}  // namespace tallyo
