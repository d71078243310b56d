// An answer-key card (정답카드) as the decoder hands it over: one subject of
// one grade with the correct answers, points and 'OR' marks of its
// multiple-choice questions, the points of its written-answer items and the
// full marks of the written-answer and other parts. Points are in tenths.
#pragma once

#include <array>
#include <string>

#include "core/card_limits.h"

namespace tallyo {

constexpr int kMostAnswerKeySubjects = 99;  // subject codes 1..99

struct AnswerKeyCard {
  int departments = 0;         // bit k-1 for department k
  int grade = 0;               // 1..3
  int subject = 0;             // 1..99
  int other_full_marks = 0;    // tenths
  int written_full_marks = 0;  // tenths
  // Every card has 60 questions, answered or not.
  // Questions 1..60 at [0..59]: answer sets (0 = no correct option), points
  // and the 'OR' flag (0 or 1).
  std::array<int, kMostQuestions> answers{};
  std::array<int, kMostQuestions> points{};
  std::array<int, kMostQuestions> or_marks{};
  // Written items 1..20 at [0..19].
  std::array<int, kMostWrittenQuestions> written_points{};

  // The highest question with a correct option, 0 when none.
  int LastAnsweredQuestion() const;
};

// The answer-key screen's selection, taken from its controls when reading starts.
struct AnswerKeySelection {
  int grade = 0;       // 1..3
  int department = 0;  // 1..30; 1 without departments or with ForceDepartmentOne
  // The department box's text exactly as typed ("3" or "03"); the file
  // writes it as it stands.
  std::string department_text;
};

}  // namespace tallyo
