// The selection boxes of a reading screen: the grade list "HakCombo", the
// department box "KyeEdit" (label "KyeLabel", "학과코드") and, where the
// screen has one, the subject box "GwaEdit" (label "GwaLabel", "과목코드").
// Both boxes take two digits; Enter in them, or a grade chosen from the
// list, moves the focus on, and leaving the subject box writes its code in
// two digits.
#pragma once

#include <QWidget>
#include <optional>

#include "core/card_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tallyo {

class SelectionBoxes : public QWidget {
  Q_OBJECT

 public:
  SelectionBoxes(bool with_subject, QWidget* parent = nullptr);

  QComboBox* grade_list() const { return grade_list_; }
  QLineEdit* department_box() const { return department_box_; }
  QLineEdit* subject_box() const { return subject_box_; }  // nullptr without one

  // Empty and editable again. Without departments (SchoolKind 0) the
  // department box hides and holds 1; with ForceDepartmentOne it holds 1 and
  // is locked. The focus goes to the first box left to fill; false when
  // there is none.
  bool Reset();
  // The selection holds for every card until the next Reset.
  void Lock();
  // The selection as the boxes give it, the subject code written back in two
  // digits. Nothing, after a notice and with the focus on the box to mend,
  // when the subject is outside 1..99 or the department below 1.
  std::optional<CardSelection> Take();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* AddCodeBox(const char* name, const char* label_name, const QString& caption,
                        QLabel*& label);

  QComboBox* grade_list_;
  QLabel* department_label_ = nullptr;
  QLineEdit* department_box_ = nullptr;
  QLabel* subject_label_ = nullptr;
  QLineEdit* subject_box_ = nullptr;
};

}  // namespace tallyo
