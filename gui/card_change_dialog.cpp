#include "gui/card_change_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_helpers.h"
#include "gui/dialog_button.h"
#include "gui/qt_text.h"

namespace tallyo {
namespace {

QLineEdit* MakeTwoDigitEdit(QWidget* parent, const char* name, const QString& label) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setAccessibleName(label);
  edit->setMaxLength(2);
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(48);
  return edit;
}

// Numeric value of a field: its leading digits once spaces are gone.
int FieldValue(const QLineEdit* edit) {
  std::string text = ToCp949(edit->text());
  RemoveChar(text, ' ');
  return LeadingNumber(text);
}

}  // namespace

TFormVlCardChange::TFormVlCardChange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TFormVlCardChange"));
  setWindowTitle(QStringLiteral("반, 번호 수정"));
  setModal(true);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);
  Edit1 = MakeTwoDigitEdit(this, "Edit1", QStringLiteral("반"));
  Edit2 = MakeTwoDigitEdit(this, "Edit2", QStringLiteral("번"));
  auto* class_label = new QLabel(QStringLiteral("반"), this);
  class_label->setObjectName(QStringLiteral("Label2"));
  auto* number_label = new QLabel(QStringLiteral("번"), this);
  number_label->setObjectName(QStringLiteral("Label3"));
  BitBtn1 = MakeDialogButton(this, "BitBtn1", QStringLiteral(" 확인"));
  BitBtn2 = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 취소"));

  auto* fields = new QHBoxLayout;
  fields->addWidget(Edit1);
  fields->addWidget(class_label);
  fields->addSpacing(12);
  fields->addWidget(Edit2);
  fields->addWidget(number_label);
  fields->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(280);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);

  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormVlCardChange::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormVlCardChange::BitBtn2Click);
}

std::optional<ClassAndNumber> TFormVlCardChange::Ask(const QString& prompt) {
  FormShow(prompt);
  exec();
  if (!confirmed_) return std::nullopt;
  return value_;
}

void TFormVlCardChange::FormShow(const QString& prompt) {
  Label1->setText(prompt);
  Edit1->clear();
  Edit2->clear();
  Edit1->setFocus();
  confirmed_ = false;
  value_ = ClassAndNumber{};
}

void TFormVlCardChange::BitBtn1Click() {
  const int class_no = FieldValue(Edit1);
  const int number = FieldValue(Edit2);
  if (class_no < 1 || class_no > 30 || number < 1 || number > 75) return;
  value_ = ClassAndNumber{class_no, number};
  confirmed_ = true;
  accept();
}

void TFormVlCardChange::BitBtn2Click() {
  reject();
}

void TFormVlCardChange::reject() {
  confirmed_ = false;
  QDialog::reject();
}

bool TFormVlCardChange::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a field moves on to the next control instead of confirming.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tallyo
