// What the score card screen hands to the logic: the kind of score, grade,
// department and subject chosen on screen.
#pragma once

#include <string>

namespace tallyo {

// The kinds of score a file can carry, in the order of the screen's radio
// group; the file writes 'A' + the index.
constexpr int kScoreKindCount = 4;
extern const char* const kScoreKindTexts[kScoreKindCount];

struct ScoreSelection {
  int score_kind = 0;  // 0..kScoreKindCount - 1
  int grade = 0;       // 1..3
  int department = 0;  // at least 1; 1 without departments
  int subject = 0;     // 1..99
  // The department box's text exactly as typed; the scores file writes it as
  // it stands.
  std::string department_text;
};

}  // namespace tallyo
