// TFormVlCardEdit: one value typed in place of a faulty card field. Created
// once and reused; every showing starts with an empty field.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyo {

class TFormVlCardEdit : public QDialog {
  Q_OBJECT

 public:
  explicit TFormVlCardEdit(QWidget* parent = nullptr);

  // Resets the dialog and shows it modally: the typed text without spaces
  // (code page 949), or nothing when cancelled.
  std::optional<std::string> Ask(const QString& caption, const QString& prompt);

  // Title, prompt, an empty field with the focus, not confirmed.
  void FormShow(const QString& caption, const QString& prompt);
  // " 확인": a blank field keeps the dialog open.
  void Confirm();
  // " 취소" (and Escape).
  void Cancel();

  bool confirmed() const { return confirmed_; }
  const std::string& text() const { return text_; }

  // Designer names as object names: "Label1", "Edit1", "BitBtn1", "BitBtn2".
  QLabel* prompt_label;
  QLineEdit* value_box;
  QPushButton* ok_button;
  QPushButton* cancel_button;

 protected:
  void reject() override;

 private:
  bool confirmed_ = false;
  std::string text_;
};

}  // namespace tallyo
