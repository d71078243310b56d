// What the student card screen hands to the logic: the grade, department and
// subject chosen on screen, and the check boxes and number fields of the
// options panel.
#pragma once

#include "core/card_selection.h"

namespace tallyo {

// The screen selection, taken from the controls when reading starts.
using StudentSelection = CardSelection;

// Options that change how a sheet is decoded.
struct StudentReadingOptions {
  bool ignore_subject_code = false;     // "과목코드 무시" (CheckBox9)
  bool ignore_written_score = false;    // "서답형 점수 무시" (CheckBox6)
  bool ignore_other_score = false;      // "기타 점수 무시" (CheckBox7)
  bool front_blank_is_zero = true;      // "서답형 앞쪽만 공백시 0" (CheckBox3)
  bool double_zero_is_hundred = false;  // "서답형 00 = 100점" (CheckBox10)
};

// Options that decide when a card stops for a question. The screen fills the
// three numbers from their fields (numeric value of the text) for every card.
struct StudentCheckingOptions {
  bool check_class_change = true;       // "반코드 바뀔 때 확인" (CheckBox4)
  bool stop_on_multiple_marks = false;  // CheckBox2
  int multiple_marks = 2;               // N (Edit5): marks that make a question "multiple"
  int multiple_questions = 3;           // M (Edit6): multiple questions that stop a card
  bool stop_on_blanks = false;          // CheckBox1
  int blank_questions = 5;              // K (Edit4): blanks that stop a card
};

}  // namespace tallyo
