/*
 * Joins the score card list to its two grids. As the list's observer it passes each list event to
 * the card model or the class summary grid, and an appended card also reaches the screen's
 * callback.
 */
#include "scores/gui/score_card_grids.h"

#include "scores/gui/score_card_grid_model.h"

namespace tallyo {

ScoreCardGrids::ScoreCardGrids(ScoreCardList& list, std::function<void(int row)> card_entered)
    : list_(list),
      card_entered_(std::move(card_entered)),
      card_model_(std::make_unique<ScoreCardGridModel>(list)),
      card_grid_(new CardGridView(kFirstSlotColumn, QStringLiteral("점수카드 목록"), 11)),
      summary_grid_(new ClassSummaryGrid(list.Summary())) {
  card_grid_->setModel(card_model_.get());
  list_.SetObserver(this);
}

ScoreCardGrids::~ScoreCardGrids() {
  // Unregisters first, so the list never calls into a half-destroyed observer.
  list_.SetObserver(nullptr);
  // The views go before the models they show.
  delete card_grid_;
  delete summary_grid_;
}

void ScoreCardGrids::CardsReset() {
  card_model_->CardsReset();
  summary_grid_->SummaryReset();
  // Column widths are applied again because a reset may change the column count.
  card_grid_->ApplyShape(&ScoreCardGridModel::ColumnWidth);
}

void ScoreCardGrids::CardAppended(int row) {
  card_model_->CardAppended(row);
  card_entered_(row);
}

void ScoreCardGrids::CardRemoved(int row) {
  card_model_->CardRemoved(row);
}

void ScoreCardGrids::ClassSummaryChanged(int column, bool) {
  summary_grid_->ClassChanged(column);
}

}  // namespace tallyo
