// The two grids of the answer-key screen over its card list: the card grid
// "AdvGrid1" (six fixed columns, one row per subject) and the detail grid
// "AdvGrid2" (the card entered last). They follow the list as its observer
// and pass every entered card on.
#pragma once

#include <functional>
#include <memory>

#include "answerkey/answer_key_card_list.h"
#include "gui/card_grid_view.h"

namespace tallyo {

class AnswerKeyCardGridModel;
class AnswerKeyDetailModel;

class AnswerKeyCardGrids : private AnswerKeyCardListObserver {
 public:
  // Observes `list`, which must outlive the grids; `card_entered` hears of
  // every card appended (its 1-based row).
  AnswerKeyCardGrids(AnswerKeyCardList& list, std::function<void(int row)> card_entered);
  ~AnswerKeyCardGrids() override;
  AnswerKeyCardGrids(const AnswerKeyCardGrids&) = delete;
  AnswerKeyCardGrids& operator=(const AnswerKeyCardGrids&) = delete;

  // Views without a parent until the screen places them.
  CardGridView* card_grid() const { return card_grid_; }
  FixedColumnsTableView* detail_grid() const { return detail_grid_; }

  // The first question's column current in both grids, in sight.
  void ShowFirstQuestion();

 private:
  // AnswerKeyCardListObserver
  void CardsReset() override;
  void CardAppended(int row) override;

  AnswerKeyCardList& list_;
  std::function<void(int row)> card_entered_;
  std::unique_ptr<AnswerKeyCardGridModel> card_model_;
  std::unique_ptr<AnswerKeyDetailModel> detail_model_;
  CardGridView* card_grid_;
  FixedColumnsTableView* detail_grid_;
};

}  // namespace tallyo
