// TFormVlCardChange ("반, 번호 수정"): a class and a student number typed to
// settle a duplicate card. Created once and reused; every showing starts with
// empty fields.
#pragma once

#include <QDialog>
#include <optional>

#include "core/correction_dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyo {

class TFormVlCardChange : public QDialog {
  Q_OBJECT

 public:
  explicit TFormVlCardChange(QWidget* parent = nullptr);

  // Resets the dialog and shows it modally; nothing when cancelled.
  std::optional<ClassAndNumber> Ask(const QString& prompt);

  void FormShow(const QString& prompt);
  // " 확인": accepted only for class 1..30 and number 1..75; otherwise
  // nothing happens and the dialog stays open.
  void Confirm();
  // " 취소" (and Escape).
  void Cancel();

  bool confirmed() const { return confirmed_; }
  ClassAndNumber value() const { return value_; }

  // Designer names as object names: "Label1", "Edit1", "Edit2", "BitBtn1", "BitBtn2".
  QLabel* prompt_label;
  QLineEdit* class_box;
  QLineEdit* number_box;
  QPushButton* ok_button;
  QPushButton* cancel_button;

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool confirmed_ = false;
  ClassAndNumber value_;
};

}  // namespace tallyo
