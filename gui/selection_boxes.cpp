/*
 * Builds the grade list, the department code box and an optional subject code box, and turns their
 * contents into a CardSelection. Reset clears and re-enables them, then uses the SchoolKind and
 * ForceDepartmentOne settings to hide or fix the department box before focusing the box left to
 * fill. Lock disables all of them. Take checks the codes and, on a failure, shows a notice and
 * focuses the failing box. The event filter makes Enter move focus on and pads the subject code
 * when focus leaves it.
 */
#include "gui/selection_boxes.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "gui/qt_text.h"

namespace tallyo {
namespace {

// The numeric value of a box's text.
int NumberIn(const QLineEdit* box) {
  return LeadingNumber(ToCp949(box->text()));
}

QString TwoDigits(int value) {
  // Zero-padded to two decimal digits: 7 becomes "07", while 12 stays "12".
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

SelectionBoxes::SelectionBoxes(bool with_subject, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  grade_list_ = new QComboBox;
  grade_list_->setObjectName(QStringLiteral("HakCombo"));
  grade_list_->setAccessibleName(QStringLiteral("학년"));
  grade_list_->addItems(
      {QStringLiteral("1학년"), QStringLiteral("2학년"), QStringLiteral("3학년")});
  connect(grade_list_, &QComboBox::activated, this, [this] { focusNextChild(); });
  row->addWidget(grade_list_);
  department_box_ =
      AddCodeBox("KyeEdit", "KyeLabel", QStringLiteral("학과코드"), department_label_);
  setTabOrder(grade_list_, department_box_);
  if (with_subject) {
    subject_box_ = AddCodeBox("GwaEdit", "GwaLabel", QStringLiteral("과목코드"), subject_label_);
    setTabOrder(department_box_, subject_box_);
  }
}

QLineEdit* SelectionBoxes::AddCodeBox(const char* name, const char* label_name,
                                      const QString& caption, QLabel*& label) {
  label = new QLabel(caption);
  label->setObjectName(QString::fromLatin1(label_name));
  auto* box = new QLineEdit;
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(caption);
  // At most two characters and, through the validator, digits only, so a typed code runs from 0 to
  // 99 or is empty.
  box->setMaxLength(2);
  box->setFixedWidth(32);
  box->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  box->installEventFilter(this);
  label->setBuddy(box);
  layout()->addWidget(label);
  layout()->addWidget(box);
  return box;
}

bool SelectionBoxes::Reset() {
  department_box_->clear();
  grade_list_->setEnabled(true);
  department_box_->setEnabled(true);
  if (subject_box_ != nullptr) {
    subject_box_->clear();
    subject_box_->setEnabled(true);
  }
  // Stays the subject box, possibly null, unless departments are shown; a null box here makes
  // Reset return false.
  QLineEdit* to_fill = subject_box_;
  if (SchoolKind == 0) {
    // No departments: the subject box moves up into the department's place.
    department_label_->hide();
    department_box_->hide();
    // Set to 1 so that Take's department check passes while the box is hidden.
    department_box_->setText(QStringLiteral("1"));
  } else if (ForceDepartmentOne) {
    department_box_->setEnabled(false);
    department_box_->setText(QStringLiteral("1"));
  } else {
    department_label_->show();
    department_box_->show();
    to_fill = department_box_;
  }
  if (to_fill == nullptr) return false;
  to_fill->setFocus();
  return true;
}

void SelectionBoxes::Lock() {
  grade_list_->setEnabled(false);
  department_box_->setEnabled(false);
  if (subject_box_ != nullptr) subject_box_->setEnabled(false);
}

std::optional<CardSelection> SelectionBoxes::Take() {
  CardSelection selection;
  // Combo index 0 to 2 becomes grade 1 to 3.
  selection.grade = grade_list_->currentIndex() + 1;
  selection.department = NumberIn(department_box_);
  if (subject_box_ != nullptr) {
    selection.subject = NumberIn(subject_box_);
    // The subject is checked before the department, so when both are wrong only the subject's
    // notice is shown.
    if (selection.subject < 1 || selection.subject > 99) {
      ShowNotice(ToCp949(QStringLiteral("'카드 과목코드' 를 입력하세요")));
      subject_box_->setFocus();
      return std::nullopt;
    }
    // Written back padded, so a typed "5" shows as "05".
    subject_box_->setText(TwoDigits(selection.subject));
  }
  if (selection.department < 1) {
    ShowNotice(ToCp949(QStringLiteral("'카드 학과코드' 를 입력하세요")));
    department_box_->setFocus();
    return std::nullopt;
  }
  // The department's text is kept as typed, unpadded, beside its number.
  selection.department_text = ToCp949(department_box_->text());
  return selection;
}

bool SelectionBoxes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      // Return and Enter are consumed here, so the line edit never receives them.
      return true;
    }
  }
  // Zero or non-numeric text is left unpadded. The focus-out event still passes on to the box
  // afterwards.
  if (watched == subject_box_ && event->type() == QEvent::FocusOut) {
    int subject = NumberIn(subject_box_);
    if (subject > 0) subject_box_->setText(TwoDigits(subject));
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tallyo
