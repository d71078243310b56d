// The score card screen "점수카드 읽기" on the reading-screen skeleton: the
// kind of score to save, the score layout, the score card list with its two
// grids, the step that accepts one sheet, row deletion and the save to the
// student scores file.
#pragma once

#include <memory>

#include "core/layout_record.h"
#include "gui/reading_screen.h"
#include "scores/score_card_list.h"

class QButtonGroup;
class QGroupBox;

namespace tallyo {

class ScoreCardGrids;

class TFormVlCard3 : public ReadingScreen {
  Q_OBJECT

 public:
  explicit TFormVlCard3(QWidget* parent = nullptr);
  ~TFormVlCard3() override;

  ScoreCardList& cards() { return *list_; }
  // The kind of score chosen in "RadioGroup1" (scores/score_kinds.h).
  int ScoreKind() const;

 protected:
  void TakeLayout() override;
  void ClearCards() override;
  int CardCount() const override;
  bool SaveCardsFile() override;
  void DeleteCardAt(int row) override;
  bool CheckSelection(const CardSelection& selection) override;
  ReadLoopSteps SheetSteps() override;

 private:
  LayoutRecord layout_;
  // Shared with a running read loop, which may outlive the screen when the
  // main window closes it while window messages run inside the loop.
  std::shared_ptr<ScoreCardList> list_;
  QGroupBox* score_kind_box_;
  QButtonGroup* score_kinds_;
  std::unique_ptr<ScoreCardGrids> grids_;  // goes before the list it shows
};

}  // namespace tallyo
