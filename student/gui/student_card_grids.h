// The two grids of the student card screen over its student card list: the
// card grid "AdvGrid1" (six fixed columns) and the class summary "AdvGrid2".
// They follow the list as its observer and pass every entered card on.
#pragma once

#include <functional>
#include <memory>

#include "gui/card_grid_view.h"
#include "gui/class_summary_grid.h"
#include "student/student_card_list.h"

namespace tallyo {

class StudentCardGridModel;

class StudentCardGrids : public StudentCardListObserver {
 public:
  // Observes `list`, which must outlive the grids; `card_entered` hears of
  // every card appended (its 1-based row).
  StudentCardGrids(StudentCardList& list, std::function<void(int row)> card_entered);
  ~StudentCardGrids() override;
  StudentCardGrids(const StudentCardGrids&) = delete;
  StudentCardGrids& operator=(const StudentCardGrids&) = delete;

  // Views without a parent until the screen places them.
  CardGridView* card_grid() const { return card_grid_; }
  ClassSummaryGrid* summary_grid() const { return summary_grid_; }

  // StudentCardListObserver
  void CardsReset() override;
  void CardAppended(int row) override;
  void CardChanged(int row) override;
  void CardRemoved(int row) override;
  void ClassSummaryChanged(int column, bool added) override;
  void ShowCard(int row) override;

 private:
  StudentCardList& list_;
  std::function<void(int row)> card_entered_;
  std::unique_ptr<StudentCardGridModel> card_model_;
  CardGridView* card_grid_;
  ClassSummaryGrid* summary_grid_;
};

}  // namespace tallyo
