// What a reading screen reads its cards for: the grade, department and
// subject chosen in its boxes, taken when reading starts and held until the
// screen is emptied. A screen without a subject box leaves the subject 0.
#pragma once

#include <string>

namespace tallyo {

struct CardSelection {
  int grade = 0;       // 1..3
  int department = 0;  // at least 1; 1 without departments or with ForceDepartmentOne
  int subject = 0;     // 1..99
  // The department box's text exactly as typed ("1" or "01"); the upload
  // files write it as it stands.
  std::string department_text;
};

}  // namespace tallyo
