/*
 * Builds the single-field dialog and runs it. Ask sets the title and prompt through FormShow, runs
 * it modally, and returns the stored text only when Confirm accepted it. Confirm converts the
 * field to code page 949, removes spaces and keeps the dialog open on a blank result. reject
 * clears the flag for the cancel button and Escape.
 */
#include "gui/card_edit_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_helpers.h"
#include "gui/dialog_button.h"
#include "gui/qt_text.h"

namespace tallyo {

TFormVlCardEdit::TFormVlCardEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TFormVlCardEdit"));
  setModal(true);

  prompt_label = new QLabel(this);
  prompt_label->setObjectName(QStringLiteral("Label1"));
  prompt_label->setWordWrap(true);
  prompt_label->setTextFormat(Qt::PlainText);
  value_box = new QLineEdit(this);
  value_box->setObjectName(QStringLiteral("Edit1"));
  // Spaces count toward the six characters and are removed only on confirming.
  value_box->setMaxLength(6);
  ok_button = MakeDialogButton(this, "BitBtn1", QStringLiteral(" 확인"));
  ok_button->setDefault(true);  // Enter in the field presses it
  cancel_button = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 취소"));
  // A focused cancel button does not take over Enter.
  cancel_button->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_button);
  buttons->addWidget(cancel_button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_label);
  layout->addWidget(value_box);
  layout->addLayout(buttons);
  setMinimumWidth(280);

  connect(ok_button, &QPushButton::clicked, this, &TFormVlCardEdit::Confirm);
  connect(cancel_button, &QPushButton::clicked, this, &TFormVlCardEdit::Cancel);
}

std::optional<std::string> TFormVlCardEdit::Ask(const QString& caption, const QString& prompt) {
  FormShow(caption, prompt);
  exec();
  if (!confirmed_) return std::nullopt;
  return text_;
}

void TFormVlCardEdit::FormShow(const QString& caption, const QString& prompt) {
  setWindowTitle(caption);
  prompt_label->setText(prompt);
  value_box->clear();
  // The prompt is also the field's accessible name, set anew each showing.
  value_box->setAccessibleName(prompt);
  value_box->setFocus();
  confirmed_ = false;
  text_.clear();
}

void TFormVlCardEdit::Confirm() {
  std::string text = ToCp949(value_box->text());
  RemoveChar(text, ' ');
  // A field of spaces alone leaves nothing after removal and keeps the dialog open.
  if (IsBlank(text)) return;
  confirmed_ = true;
  text_ = std::move(text);
  accept();
}

void TFormVlCardEdit::Cancel() {
  reject();
}

void TFormVlCardEdit::reject() {
  confirmed_ = false;
  QDialog::reject();
}

}  // namespace tallyo
