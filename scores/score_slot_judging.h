// How the score marks of one student become his score value, and the text
// the user sees of faulty marks.
#pragma once

#include <string>

#include "core/layout_record.h"
#include "scores/score_card_reading.h"

namespace tallyo {

// The marks cannot be taken as a score; the user settles them.
constexpr int kFaultyScoreMarks = -100;

// The two score layout settings that give meaning to zeros.
struct ZeroMarkings {
  bool double_zero_is_hundred = false;  // "백점 표기 방법" "00 으로 표기"
  bool zero_needs_double_zero = false;  // "0점 표기 방법" "00 으로 표기"
};
ZeroMarkings ZeroMarkingsOf(const LayoutRecord& layout);

// Score value in hundredths, -1 for no score or kFaultyScoreMarks.
int JudgeScoreSlot(const ScoreSlotMarks& marks, const ZeroMarkings& markings);

// The marks as the fault box shows them: the two integer characters, then a
// comma and the decimal character when that is marked ("8*,5", "  ,5").
std::string ScoreMarksText(const ScoreSlotMarks& marks);

}  // namespace tallyo
