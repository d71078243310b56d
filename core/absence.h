// The kinds of absence. A card or a typed score carries one as its score
// value (a negative code, core/answer_values.h); grids show its word, typed
// texts name it by one letter, and the student answers file writes its upload
// code in the 결시 field.
#pragma once

#include <span>
#include <string_view>

namespace tallyo {

// Score values of the absence kinds; 0 is no absence.
constexpr int kNoAbsence = 0;
constexpr int kAbsenceOfficial = -2;     // 공결
constexpr int kAbsenceIllness = -3;      // 병결
constexpr int kAbsenceUnexcused = -4;    // 무단(결)
constexpr int kAbsenceAccident = -5;     // 사고(결); no student card mark stands for it
constexpr int kAbsenceOther = -6;        // 기타(결)
constexpr int kAbsenceBereavement = -7;  // 상고(결)

struct AbsenceKind {
  int code;            // its score value
  const char* word;    // shown for the code: "공결"
  const char* letter;  // a typed text holding it names the kind: "공"
  int upload_code;     // the student answers file's 결시 field: 1..6
};

// Every kind in code order (-2 first), which is also the order in which the
// letters of a typed text are tried.
std::span<const AbsenceKind> AbsenceKinds();

// The kind of a score value; nullptr for scores, blanks and unused codes.
const AbsenceKind* FindAbsenceKind(int code);

// The first kind (in code order) whose letter occurs in the text as a whole
// character; nullptr when none does.
const AbsenceKind* AbsenceKindNamedIn(std::string_view text);

// The 결시 field of the student answers file: 0 when `code` is no absence.
int AbsenceUploadCode(int code);

}  // namespace tallyo
