/*
 * Builds the class-and-number dialog and runs it. Ask resets it through FormShow, runs it modally,
 * then reads the flag and value that Confirm sets and reject clears. Confirm reads each field as
 * the leading number left once spaces are removed, and closes only on an in-range pair. An event
 * filter on both fields turns Enter into a move to the next control.
 */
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

// At most two characters, right-aligned in a fixed 48-pixel width; the label gives the field its
// accessible name.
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
  // Spaces go after the conversion to code page 949, so "1 2" reads as 12.
  std::string text = ToCp949(edit->text());
  RemoveChar(text, ' ');
  return LeadingNumber(text);
}

}  // namespace

// With CustomizeWindowHint only the title hint is asked for, so none of the default title-bar
// buttons are requested.
TFormVlCardChange::TFormVlCardChange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TFormVlCardChange"));
  setWindowTitle(QStringLiteral("반, 번호 수정"));
  setModal(true);

  prompt_label = new QLabel(this);
  prompt_label->setObjectName(QStringLiteral("Label1"));
  prompt_label->setWordWrap(true);
  // Plain text, so the prompt shows exactly as given.
  prompt_label->setTextFormat(Qt::PlainText);
  class_box = MakeTwoDigitEdit(this, "Edit1", QStringLiteral("반"));
  number_box = MakeTwoDigitEdit(this, "Edit2", QStringLiteral("번"));
  auto* class_label = new QLabel(QStringLiteral("반"), this);
  class_label->setObjectName(QStringLiteral("Label2"));
  auto* number_label = new QLabel(QStringLiteral("번"), this);
  number_label->setObjectName(QStringLiteral("Label3"));
  ok_button = MakeDialogButton(this, "BitBtn1", QStringLiteral(" 확인"));
  cancel_button = MakeDialogButton(this, "BitBtn2", QStringLiteral(" 취소"));

  auto* fields = new QHBoxLayout;
  fields->addWidget(class_box);
  fields->addWidget(class_label);
  fields->addSpacing(12);
  fields->addWidget(number_box);
  fields->addWidget(number_label);
  fields->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_button);
  buttons->addWidget(cancel_button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_label);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(280);
  // The Enter filter moves along this order: class, number, then OK.
  setTabOrder(class_box, number_box);
  setTabOrder(number_box, ok_button);
  setTabOrder(ok_button, cancel_button);

  class_box->installEventFilter(this);
  number_box->installEventFilter(this);
  connect(ok_button, &QPushButton::clicked, this, &TFormVlCardChange::Confirm);
  connect(cancel_button, &QPushButton::clicked, this, &TFormVlCardChange::Cancel);
}

// The result of exec is not used; confirmed_ alone decides.
std::optional<ClassAndNumber> TFormVlCardChange::Ask(const QString& prompt) {
  FormShow(prompt);
  exec();
  if (!confirmed_) return std::nullopt;
  return value_;
}

void TFormVlCardChange::FormShow(const QString& prompt) {
  prompt_label->setText(prompt);
  class_box->clear();
  number_box->clear();
  class_box->setFocus();
  // Cleared on each showing, so a cancelled showing after a confirmed one gives nothing.
  confirmed_ = false;
  value_ = ClassAndNumber{};
}

void TFormVlCardChange::Confirm() {
  const int class_no = FieldValue(class_box);
  const int number = FieldValue(number_box);
  // Out of range, e.g. class 31 or number 0: the dialog stays open with what was typed.
  if (class_no < 1 || class_no > 30 || number < 1 || number > 75) return;
  value_ = ClassAndNumber{class_no, number};
  confirmed_ = true;
  accept();
}

void TFormVlCardChange::Cancel() {
  reject();
}

// The cancel button and Escape both go through reject, which clears the flag before the dialog
// closes.
void TFormVlCardChange::reject() {
  confirmed_ = false;
  QDialog::reject();
}

bool TFormVlCardChange::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a field moves on to the next control instead of confirming.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // From the number field this lands on OK without pressing it.
      focusNextChild();
      return true;
    }
  }
  // Other events go on to QDialog's filter.
  return QDialog::eventFilter(watched, event);
}

}  // namespace tallyo
