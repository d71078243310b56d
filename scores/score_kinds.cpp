/*
 * Display texts of the score kinds, in the screen's radio-group order.
 */
#include "scores/score_kinds.h"

namespace tallyo {

const char* const kScoreKindTexts[kScoreKindCount] = {"지필평가 점수", "지필평가 서답형 점수",
                                                      "지필평가 기타 점수", "수행평가 영역별 점수"};

}  // namespace tallyo
