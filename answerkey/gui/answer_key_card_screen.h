// The answer-key card screen "정답카드 읽기" on the reading-screen skeleton:
// the answer-key layout, the answer-key card list with its card grid and
// detail grid, the step that reads one sheet and the save to the answer-key
// file.
#pragma once

#include <memory>

#include "answerkey/answer_key_card_list.h"
#include "core/layout_record.h"
#include "gui/reading_screen.h"

namespace tallyo {

class AnswerKeyCardGrids;

class TFormVlCard1 : public ReadingScreen {
  Q_OBJECT

 public:
  explicit TFormVlCard1(QWidget* parent = nullptr);
  ~TFormVlCard1() override;

  AnswerKeyCardList& cards() { return *list_; }

 protected:
  void TakeLayout() override;
  void ClearCards() override;
  int CardCount() const override;
  bool SaveCardsFile() override;
  bool CheckSelection(const CardSelection& selection) override;
  ReadLoopSteps SheetSteps() override;

 private:
  LayoutRecord layout_;
  // Shared with a running read loop, which may outlive the screen when the
  // main window closes it while window messages run inside the loop.
  std::shared_ptr<AnswerKeyCardList> list_;
  std::unique_ptr<AnswerKeyCardGrids> grids_;  // goes before the list it shows
};

}  // namespace tallyo
