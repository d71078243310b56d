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

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(6);
  BitBtn1 = MakeDialogButton(this, "BitBtn1", QStringLiteral(" 확인"));
  BitBtn1->setDefault(true);  // Enter in the field presses it
  BitBtn2 = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 취소"));
  BitBtn2->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Edit1);
  layout->addLayout(buttons);
  setMinimumWidth(280);

  connect(BitBtn1, &QPushButton::clicked, this, &TFormVlCardEdit::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormVlCardEdit::BitBtn2Click);
}

std::optional<std::string> TFormVlCardEdit::Ask(const QString& caption, const QString& prompt) {
  FormShow(caption, prompt);
  exec();
  if (!confirmed_) return std::nullopt;
  return text_;
}

void TFormVlCardEdit::FormShow(const QString& caption, const QString& prompt) {
  setWindowTitle(caption);
  Label1->setText(prompt);
  Edit1->clear();
  Edit1->setAccessibleName(prompt);
  Edit1->setFocus();
  confirmed_ = false;
  text_.clear();
}

void TFormVlCardEdit::BitBtn1Click() {
  std::string text = ToCp949(Edit1->text());
  RemoveChar(text, ' ');
  if (IsBlank(text)) return;
  confirmed_ = true;
  text_ = std::move(text);
  accept();
}

void TFormVlCardEdit::BitBtn2Click() {
  reject();
}

void TFormVlCardEdit::reject() {
  confirmed_ = false;
  QDialog::reject();
}

}  // namespace tallyo
