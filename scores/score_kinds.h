// The kinds of score a student scores file can carry, in the order of the
// score card screen's radio group; the file writes 'A' + the index.
#pragma once

namespace tallyo {

constexpr int kScoreKindCount = 4;
extern const char* const kScoreKindTexts[kScoreKindCount];

}  // namespace tallyo
