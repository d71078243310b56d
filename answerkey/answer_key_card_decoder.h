// Turns the marks of an answer-key sheet into an answer-key card: first a
// reading of every field through the sheet's mark questions, which asks the
// user nothing and changes nothing, then the checks, the repairs the user
// makes and the entry on the screen's list.
#pragma once

#include <array>
#include <string>

#include "answerkey/answer_key_card.h"
#include "answerkey/answer_key_card_list.h"
#include "core/card_limits.h"
#include "core/layout_record.h"
#include "core/sheet_marks.h"

namespace tallyo {

// What the marks of one sheet say. A digit character is '0'..'9', 'B' for a
// digit without a mark and '*' for one with several.
struct AnswerKeySheetReading {
  // The bit set of the departments in decimal, the two digits of a code that
  // names no department, or the selected department's bit.
  std::string department_text;
  std::string grade_text;    // 1 character
  std::string subject_text;  // 2 characters
  // 4 characters: tens, units, '.', tenths ("BB.0" read as "00.0").
  std::string other_full_marks_text;
  std::string written_full_marks_text;
  // Questions 1..60 at [0..59]: answer sets, the integer and decimal parts of
  // the points in tenths (1000 and 100 for a second mark where one mark only
  // is allowed) and the 'OR' mark.
  std::array<int, kMostQuestions> answers{};
  std::array<int, kMostQuestions> integer_parts{};
  std::array<int, kMostQuestions> decimal_parts{};
  std::array<int, kMostQuestions> or_marks{};
  // Written items 1..20 at [0..19], likewise.
  std::array<int, kMostWrittenQuestions> written_integer_parts{};
  std::array<int, kMostWrittenQuestions> written_decimal_parts{};
};

// Reads every field of the sheet. `layout` is the screen's clamped copy.
AnswerKeySheetReading ReadAnswerKeySheet(SheetMarks& marks, const LayoutRecord& layout,
                                         const AnswerKeySelection& selection, int school_kind,
                                         bool force_department_one);

// The sheet just read: reads it, settles grade, department, subject and full
// marks with the user, checks the points and enters the card (SchoolKind and
// ForceDepartmentOne as set). 0 when the read loop goes on (the card was
// entered, or refused and the user chose to go on), -1 when it stops.
int DecodeAnswerKeyCard(SheetMarks& marks, AnswerKeyCardList& list,
                        const AnswerKeySelection& selection, const LayoutRecord& layout);

}  // namespace tallyo
