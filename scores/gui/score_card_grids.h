// The two grids of the score card screen over its score card list: the card
// grid "AdvGrid1" (four fixed columns, one column per student of a card) and
// the class summary "AdvGrid2". They follow the list as its observer and pass
// every entered card on.
#pragma once

#include <functional>
#include <memory>

#include "gui/card_grid_view.h"
#include "gui/class_summary_grid.h"
#include "scores/score_card_list.h"

namespace tallyo {

class ScoreCardGridModel;

class ScoreCardGrids : private ScoreCardListObserver {
 public:
  // Observes `list`, which must outlive the grids; `card_entered` hears of
  // every card appended (its 1-based row).
  ScoreCardGrids(ScoreCardList& list, std::function<void(int row)> card_entered);
  ~ScoreCardGrids() override;
  ScoreCardGrids(const ScoreCardGrids&) = delete;
  ScoreCardGrids& operator=(const ScoreCardGrids&) = delete;

  // Views without a parent until the screen places them.
  CardGridView* card_grid() const { return card_grid_; }
  ClassSummaryGrid* summary_grid() const { return summary_grid_; }

 private:
  // ScoreCardListObserver
  void CardsReset() override;
  void CardAppended(int row) override;
  void CardRemoved(int row) override;
  void ClassSummaryChanged(int column, bool added) override;

  ScoreCardList& list_;
  std::function<void(int row)> card_entered_;
  std::unique_ptr<ScoreCardGridModel> card_model_;
  CardGridView* card_grid_;
  ClassSummaryGrid* summary_grid_;
};

}  // namespace tallyo
