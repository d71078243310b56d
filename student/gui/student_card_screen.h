// The student card screen "학생카드 읽기" on the reading-screen skeleton: the
// student layout, the student card list with its two grids, the options
// panel, the step that accepts one sheet, row deletion and the save to the
// student answers file.
#pragma once

#include <memory>

#include "core/layout_record.h"
#include "gui/reading_screen.h"
#include "student/student_card_list.h"
#include "student/student_selection.h"

namespace tallyo {

class StudentCardGrids;
class StudentOptionsPanel;

class TFormVlCard2 : public ReadingScreen {
  Q_OBJECT

 public:
  explicit TFormVlCard2(QWidget* parent = nullptr);
  ~TFormVlCard2() override;

  // The skeleton's showing, then the options panel hidden.
  void FormShow() override;

  StudentCardList& cards() { return *list_; }
  StudentReadingOptions ReadingOptions() const;
  StudentCheckingOptions CheckingOptions() const;

 protected:
  void TakeLayout() override;
  void ClearCards() override;
  int CardCount() const override;
  bool SaveCardsFile() override;
  void DeleteCardAt(int row) override;
  int RefreshInterval() const override;
  ReadLoopSteps SheetSteps() override;

 private:
  LayoutRecord layout_;
  // Shared with a running read loop, which may outlive the screen when the
  // main window closes it while window messages run inside the loop.
  std::shared_ptr<StudentCardList> list_;
  StudentOptionsPanel* options_panel_;
  std::unique_ptr<StudentCardGrids> grids_;  // goes before the list it shows
};

}  // namespace tallyo
