// The student card screen "학생카드 읽기": grade, department and subject
// selection, the reading options, the read loop over the student card list,
// its two grids, row deletion, reset and the save to the student answers file.
#pragma once

#include <memory>

#include "core/layout_record.h"
#include "core/read_loop.h"
#include "gui/working_screen.h"
#include "student/student_card_list.h"
#include "student/student_selection.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace tallyo {

class ClassSummaryModel;
class FixedColumnsTableView;
class StudentCardGridModel;

class TFormVlCard2 : public WorkingScreen, private StudentCardListObserver {
  Q_OBJECT

 public:
  explicit TFormVlCard2(QWidget* parent = nullptr);
  ~TFormVlCard2() override;

  // Options from tallyo.ini, the layout copy, an empty list.
  void FormShow() override;
  // Offers to save the cards, then writes the options to tallyo.ini.
  void FormClose() override;

  // The user's actions.
  void BitBtn1Click();  // " 카드 읽기": the read loop
  void BitBtn2Click();  // save to the student answers file
  void BitBtn4Click();  // "초기화"
  void BitBtn5Click();  // "줄 삭제"

  // Empties the list and both grids and unlocks the selection.
  void ResetStudentScreen();

  StudentCardList& cards() { return *list_; }
  const StudentSelection& selection() const { return selection_; }
  StudentReadingOptions ReadingOptions() const;
  StudentCheckingOptions CheckingOptions() const;
  // The reader the loop talks to; the driver's unless a test puts its own.
  void SetSheetReader(SheetReader* reader) { reader_ = reader; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildOptionsPanel();
  void LoadOptions();
  void SaveOptions();
  void ApplyGridShape();
  void SetButtonsEnabled(bool enabled);
  void SetReadCaption(const QString& caption);
  void ScrollToCard(int row);
  void CheckBox9Click(bool checked);
  void ShowOptionsPanel(bool shown);

  // StudentCardListObserver
  void CardsReset() override;
  void CardAppended(int row) override;
  void CardChanged(int row) override;
  void CardRemoved(int row) override;
  void ClassSummaryChanged(int column, bool added) override;
  void ShowCard(int row) override;

  LayoutRecord layout_;
  // Shared with a running read loop, which may outlive the screen when the
  // main window closes it while window messages run inside the loop.
  std::shared_ptr<StudentCardList> list_;
  StudentSelection selection_;
  int entered_in_loop_ = 0;
  int refresh_interval_ = 1;
  SheetReader* reader_;

  StudentCardGridModel* grid_model_ = nullptr;
  ClassSummaryModel* summary_model_ = nullptr;

  QComboBox* HakCombo = nullptr;
  QLabel* KyeLabel = nullptr;
  QLineEdit* KyeEdit = nullptr;
  QLabel* GwaLabel = nullptr;
  QLineEdit* GwaEdit = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QToolButton* BitBtn2 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QToolButton* PanelView = nullptr;
  QToolButton* PanelHide = nullptr;
  QLabel* TotPanel = nullptr;
  FixedColumnsTableView* AdvGrid1 = nullptr;
  QTableView* AdvGrid2 = nullptr;
  QFrame* ConditionPanel = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox6 = nullptr;
  QCheckBox* CheckBox7 = nullptr;
  QCheckBox* CheckBox9 = nullptr;
  QCheckBox* CheckBox10 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
};

}  // namespace tallyo
