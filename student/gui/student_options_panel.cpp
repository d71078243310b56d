/*
 * Builds the student options panel: a frame with two rows of check boxes and number fields, plus
 * the show and hide buttons that the screen places outside it. The boxes and fields are public, so
 * the screen can keep their values. ReadingOptions, CheckingOptions and RefreshInterval gather
 * their current states into values at each call. SetShown switches the panel and the two buttons
 * together. Checking the subject-code box by click shows a warning notice.
 */
#include "student/gui/student_options_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/text_helpers.h"
#include "gui/caption_blanks.h"
#include "gui/qt_text.h"

namespace tallyo {
namespace {

const char kIgnoringSubjectCodeNotice[] =
    "학생이 표기한 과목코드를 무시하므로 아래 경우에만 권장합니다!\n\n★ 입력한 과목으로 무조건 "
    "저장하므로 다른 과목 카드 넣지 않도록 특히 주의!!\n\n1. 학생카드에 과목코드 표기하는 칸이 "
    "없는 경우 (과목마다 수작업 입력)\n\n2. 모든 학생이 과목코드를 잘못 표기한 경우 (학생이 "
    "표기한 값을 무시하고 수작업 입력)";

// The numeric value of a field's text, as every option field is read.
int NumberIn(const QLineEdit* field) {
  // The field text is converted to CP949 before LeadingNumber reads it, so the number comes from
  // the same text form the other helpers work on.
  return LeadingNumber(ToCp949(field->text()));
}

// The object name is the same string the screen uses as this box's key in tallyo.ini; CheckBox9 is
// the one box not kept there.
QCheckBox* CheckBox(const char* name, const QString& caption, const QString& hint) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(caption);
  box->setToolTip(hint);
  return box;
}

// A field shows no caption of its own: its accessible name describes it, while a caption blank or
// a buddy label shows it on screen.
QLineEdit* NumberField(const char* name, const QString& shown_as) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(name));
  field->setAccessibleName(shown_as);
  field->setAlignment(Qt::AlignCenter);
  return field;
}

// Each button shows only a standard icon, so its text lives in the tooltip and the accessible
// name.
QToolButton* PanelButton(const char* name, const QString& shown_as, QStyle::StandardPixmap icon,
                         const QStyle* style) {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(style->standardIcon(icon));
  button->setToolTip(shown_as);
  button->setAccessibleName(shown_as);
  return button;
}

}  // namespace

StudentOptionsPanel::StudentOptionsPanel(QWidget* parent)
    : QFrame(parent),
      show_button(
          PanelButton("PanelView", QStringLiteral("옵션 보기"), QStyle::SP_ArrowDown, style())),
      hide_button(
          PanelButton("PanelHide", QStringLiteral("옵션 숨기기"), QStyle::SP_ArrowUp, style())) {
  setObjectName(QStringLiteral("ConditionPanel"));
  setFrameShape(QFrame::StyledPanel);
  // With the panel as context object, these lambdas are disconnected once the panel is destroyed.
  connect(show_button, &QToolButton::clicked, this, [this] { SetShown(true); });
  connect(hide_button, &QToolButton::clicked, this, [this] { SetShown(false); });

  auto* rows = new QVBoxLayout(this);
  auto* first = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  rows->addLayout(first);
  rows->addLayout(second);

  class_change_box = CheckBox("CheckBox4", QStringLiteral("반코드 바뀔 때 확인"),
                              QStringLiteral("체크하면 이전 학생과 반코드 달라질 때 확인함"));
  ignore_subject_box = CheckBox("CheckBox9", QStringLiteral("과목코드 무시"),
                                QStringLiteral("체크하면 학생이 표기한 과목코드를 무시함"));
  // It is connected to clicked rather than toggled, so the notice appears only on a user click,
  // never when code sets the box's state.
  connect(ignore_subject_box, &QCheckBox::clicked, this,
          &StudentOptionsPanel::WarnIgnoringSubjectCode);
  ignore_other_box = CheckBox("CheckBox7", QStringLiteral("기타 점수 무시"),
                              QStringLiteral("체크하면 기타 점수를 무조건 0 으로 저장함"));
  ignore_written_box = CheckBox("CheckBox6", QStringLiteral("서답형 점수 무시"),
                                QStringLiteral("체크하면 서답형 점수를 무조건 0 으로 저장함"));
  front_blank_box =
      CheckBox("CheckBox3", QStringLiteral("서답형 앞쪽만 공백시 0"),
               QStringLiteral("체크하면 서답형/기타 점수 정수부 앞쪽만 공백 시 0 으로 처리함"));
  double_zero_box =
      CheckBox("CheckBox10", QStringLiteral("서답형 00 = 100점"),
               QStringLiteral("체크하면 서답형/기타 점수에 00 표기 시 100점으로 기록함"));
  // The six boxes fill the first row in this order, and the stretch keeps them packed to the left.
  for (QCheckBox* box : {class_change_box, ignore_subject_box, ignore_other_box, ignore_written_box,
                         front_blank_box, double_zero_box}) {
    first->addWidget(box);
  }
  first->addStretch();

  // The caption holds runs of spaces where the two number fields sit. CaptionBlanks lays the
  // fields over those gaps, so the box reads as one sentence with its numbers in it.
  multiple_marks_box =
      CheckBox("CheckBox2",
               QStringLiteral("         개 이상 중복 표기          문항 이상이면 멈춤"), QString());
  multiple_marks_field = NumberField("Edit5", QStringLiteral("중복 표기 개수"));
  multiple_questions_field = NumberField("Edit6", QStringLiteral("중복 표기 문항수"));
  new CaptionBlanks(multiple_marks_box,
                    {{multiple_marks_field, 0, 9}, {multiple_questions_field, 19, 10}});
  blanks_box =
      CheckBox("CheckBox1", QStringLiteral("중간 공백이          문항 이상이면 멈춤"), QString());
  blank_questions_field = NumberField("Edit4", QStringLiteral("중간 공백 문항수"));
  new CaptionBlanks(blanks_box, {{blank_questions_field, 6, 10}});
  refresh_field = NumberField("Edit1", QStringLiteral("장마다 화면 표시"));
  // A fixed 40-pixel width, because this field sits in the row on its own rather than inside a
  // caption blank.
  refresh_field->setFixedWidth(40);
  auto* refresh_label = new QLabel(QStringLiteral("장마다 화면 표시"));
  // The label is tied to the field, so the field is what the label names.
  refresh_label->setBuddy(refresh_field);
  second->addWidget(multiple_marks_box);
  second->addWidget(blanks_box);
  second->addWidget(refresh_field);
  second->addWidget(refresh_label);
  second->addStretch();
}

void StudentOptionsPanel::SetShown(bool shown) {
  setVisible(shown);
  // After this call exactly one of the two buttons is visible, and it is the one that undoes the
  // current state.
  show_button->setVisible(!shown);
  hide_button->setVisible(shown);
}

StudentReadingOptions StudentOptionsPanel::ReadingOptions() const {
  StudentReadingOptions options;
  // The reading options come only from check-box states; no number field plays a part in them.
  options.ignore_subject_code = ignore_subject_box->isChecked();
  options.ignore_written_score = ignore_written_box->isChecked();
  options.ignore_other_score = ignore_other_box->isChecked();
  options.front_blank_is_zero = front_blank_box->isChecked();
  options.double_zero_is_hundred = double_zero_box->isChecked();
  return options;
}

StudentCheckingOptions StudentOptionsPanel::CheckingOptions() const {
  StudentCheckingOptions options;
  options.check_class_change = class_change_box->isChecked();
  options.stop_on_multiple_marks = multiple_marks_box->isChecked();
  options.multiple_marks = NumberIn(multiple_marks_field);
  options.multiple_questions = NumberIn(multiple_questions_field);
  options.stop_on_blanks = blanks_box->isChecked();
  options.blank_questions = NumberIn(blank_questions_field);
  return options;
}

int StudentOptionsPanel::RefreshInterval() const {
  return NumberIn(refresh_field);
}

void StudentOptionsPanel::WarnIgnoringSubjectCode(bool checked) {
  // Unchecking shows nothing. The UTF-8 text is converted to CP949, the form ShowNotice is given
  // throughout.
  if (checked) ShowNotice(ToCp949(QString::fromUtf8(kIgnoringSubjectCodeNotice)));
}

}  // namespace tallyo
