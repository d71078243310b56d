// TFormVlCardModify: the correction table of a student card's multiple-choice
// answers. Only questions flagged blank (status 1) or multiply marked
// (status 2) can be changed. Created once and reused; every showing rebuilds
// the rows from the call's data.
#pragma once

#include <QDialog>
#include <QTableWidget>
#include <span>
#include <vector>

class QLabel;
class QPushButton;

namespace tallyo {

class AnswerCellDelegate;

// The table: moving right from the last column goes on to the next row, and
// an edit in progress can be ended from outside.
class CorrectionTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit CorrectionTable(QWidget* parent = nullptr);
  // Commits and closes the cell editor, if one is open.
  void EndEdit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AnswerCellDelegate* delegate_;
};

class TFormVlCardModify : public QDialog {
  Q_OBJECT

 public:
  enum Column { kQuestionColumn = 0, kAnswerColumn = 1, kErrorColumn = 2 };

  explicit TFormVlCardModify(QWidget* parent = nullptr);

  // Shows the call modally; on save the answer sets are replaced by the
  // corrected ones. True when saved.
  bool Ask(const QString& caption, std::span<const int> statuses, std::span<int> answer_sets);

  // The call's data (count = the shorter of the two lists).
  void SetCall(const QString& caption, std::span<const int> statuses,
               std::span<const int> answer_sets);
  // Title, not saved, and the rows and the label rebuilt from the call.
  void FormShow();
  // " 수정한 내용으로 저장".
  void SaveCorrections();
  // " 카드 입력 취소".
  void Cancel();

  bool saved() const { return saved_; }
  // The answer sets: as they came, or as corrected once saved.
  const std::vector<int>& answer_sets() const { return answer_sets_; }

  // Designer names as object names: "Label1", "Label2", "Table1", "BitBtn1", "BitBtn2".
  QLabel* questions_label;  // "오류 문항 : ..."
  QLabel* banner_label;     // the red banner
  CorrectionTable* table;
  QPushButton* save_button;
  QPushButton* cancel_button;

 protected:
  void reject() override;

 private:
  // An answer cell has been changed: normalise it or restore it.
  void AnswerEdited(QTableWidgetItem* item);

  QString caption_;
  std::vector<int> statuses_;
  std::vector<int> answer_sets_;
  std::vector<QString> initial_texts_;
  bool saved_ = false;
  bool building_ = false;
};

}  // namespace tallyo
