// The options panel "ConditionPanel" of the student card screen: the check
// boxes and number fields that decide how a sheet is decoded and when a card
// stops for a question, and the refresh interval. Its two buttons
// "PanelView" and "PanelHide" sit in the screen's top row, one at a time.
#pragma once

#include <QFrame>

#include "student/student_selection.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace tallyo {

class StudentOptionsPanel : public QFrame {
  Q_OBJECT

 public:
  explicit StudentOptionsPanel(QWidget* parent = nullptr);

  // Shows the panel and the button that hides it, or the other way round.
  void SetShown(bool shown);

  StudentReadingOptions ReadingOptions() const;
  // The numbers are read from their fields afresh for every call.
  StudentCheckingOptions CheckingOptions() const;
  // Cards between repaints while reading ("장마다 화면 표시").
  int RefreshInterval() const;

  QToolButton* const show_button;  // "PanelView"
  QToolButton* const hide_button;  // "PanelHide"

  QCheckBox* class_change_box;          // "CheckBox4"
  QCheckBox* ignore_subject_box;        // "CheckBox9", never kept
  QCheckBox* ignore_other_box;          // "CheckBox7"
  QCheckBox* ignore_written_box;        // "CheckBox6"
  QCheckBox* front_blank_box;           // "CheckBox3"
  QCheckBox* double_zero_box;           // "CheckBox10"
  QCheckBox* multiple_marks_box;        // "CheckBox2"
  QLineEdit* multiple_marks_field;      // "Edit5"
  QLineEdit* multiple_questions_field;  // "Edit6"
  QCheckBox* blanks_box;                // "CheckBox1"
  QLineEdit* blank_questions_field;     // "Edit4"
  QLineEdit* refresh_field;             // "Edit1"

 private:
  void WarnIgnoringSubjectCode(bool checked);
};

}  // namespace tallyo
