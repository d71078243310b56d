// What the marks of one score card say, read through the score layout before
// any check: the header texts and, for every slot, the score digits as
// marked. Reading asks nothing and changes nothing, so the same walk can draw
// a layout's picture.
#pragma once

#include <array>
#include <string>

#include "core/card_selection.h"
#include "core/layout_record.h"
#include "core/sheet_marks.h"
#include "scores/score_card_list.h"

namespace tallyo {

// The score digits of one student as marked: each character a digit, ' ' for
// no mark or '*' for several.
struct ScoreSlotMarks {
  std::array<char, 2> integer{' ', ' '};
  char decimal = ' ';
  bool hundred = false;  // the hundred mark is set
};

// Header characters are digits, 'B' for a digit without a mark or '*' for one
// with several.
struct ScoreCardReading {
  std::string grade;         // 1 character
  std::string department;    // 1 or 2 characters, or the screen's department
  std::string subject;       // 2 characters, or the screen's subject code
  std::string class_text;    // 2 characters
  std::string number_group;  // 1 character, "0" when the card has no such field
  // Slot n (1..S) at [n - 1]; slots no block reaches stay blank.
  std::array<ScoreSlotMarks, kMaxScoreSlots> slot_marks{};
};

// S, the students per card: "[점수] 카드당 학생수" within 0..75.
int ScoreStudentsPerCard(const LayoutRecord& layout);

// Reads the marks of one sheet. Fields the card does not carry (department,
// subject) take the screen's values.
ScoreCardReading ReadScoreCard(SheetMarks& marks, const LayoutRecord& layout,
                               const CardSelection& selection, int school_kind,
                               bool force_department_one);

}  // namespace tallyo
