// Turns the marks of the sheet just read into a student card. Every mark is
// read through the sheet's mark questions (core/sheet_marks.h); decoding asks
// the user nothing and changes nothing, so it may run completely before any
// check.
#pragma once

#include <array>
#include <string>

#include "core/absence.h"
#include "core/card_limits.h"
#include "core/layout_record.h"
#include "core/sheet_marks.h"
#include "student/student_selection.h"

namespace tallyo {

constexpr int kAnswerSlots = 80;               // size of the answer array
constexpr int kPerQuestionMultipleMarks = -2;  // a part with several marks where one is allowed

// A written-answer or other score read from marks.
struct DecodedScore {
  bool read = false;    // false when the option, the layout or an absence left it unread
  std::string text;     // 4 characters: tens, units, '.', tenths
  int value = 0;        // hundredths
  bool faulty = false;  // the text holds 'B' or '*'
};

struct DecodedStudentCard {
  int absence = kNoAbsence;                 // or the score value of the first absence mark marked
  std::string grade_text;                   // '1'..'3', 'B' or '*'
  std::string department_text;              // 2 characters, 1 character, or the screen's number
  std::string subject_text;                 // 2 characters
  std::string class_text;                   // 2 characters
  std::string number_text;                  // 2 characters
  std::array<int, kAnswerSlots> answers{};  // answer sets of questions 1..n at [0..n-1]
  int last_marked_question = 0;             // highest question with marks, 0 when none
  int marked_question_count = 0;            // absent cards only
  DecodedScore written;
  DecodedScore other;
  bool per_question_read = false;
  // Per-question scores of questions 1..20 at [0..19], in tenths of a point,
  // or kPerQuestionMultipleMarks.
  std::array<int, kMostWrittenQuestions> integer_parts{};
  std::array<int, kMostWrittenQuestions> decimal_parts{};

  bool IsAbsent() const { return absence != kNoAbsence; }
  // True when any integer or decimal part of questions 1..20 is negative.
  bool PerQuestionFaulty() const;
  // Score of question q (1..20) in tenths.
  int PerQuestionScore(int q) const { return integer_parts[q - 1] + decimal_parts[q - 1]; }
  // Written-answer total in hundredths with `written_value` as the settled
  // written-answer score (0 when not read).
  int WrittenTotal(int written_value) const;
};

// n, the multiple-choice questions ("[선다형] 문항수"), and k, the per-question
// scores ("[서답형 문항별 점수표기] 문항수"), within the reading screen's bounds
// whatever the copy holds.
int StudentQuestionCount(const LayoutRecord& layout);
int StudentScoreCount(const LayoutRecord& layout);

// Decodes the marks of a sheet. `layout` is the screen's clamped copy.
DecodedStudentCard DecodeStudentCard(SheetMarks& marks, const LayoutRecord& layout,
                                     const StudentSelection& selection, int school_kind,
                                     bool force_department_one,
                                     const StudentReadingOptions& options);

}  // namespace tallyo
