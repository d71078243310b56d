#include "core/card_kinds.h"

namespace tallyo {

constinit const CardKind kCardKinds[kCardKindCount] = {
    {CardKindId::kStudent, "학생카드", 4, 131, 117, "hak", kStudentLayoutItems,
     kStudentLayoutSettings, "학생카드 읽기", "TFormVlCard2", "VlCard2", "vl_card2_",
     "학생카드 설정", "OvcTable2"},
    {CardKindId::kAnswerKey, "정답카드", 3, 128, 114, "dap", kAnswerKeyLayoutItems,
     kAnswerKeyLayoutSettings, "정답카드 읽기", "TFormVlCard1", "VlCard1", "vl_card1_",
     "정답카드 설정", "OvcTable3"},
    {CardKindId::kScore, "점수카드", 7, 127, 113, "jum", kScoreLayoutItems, kScoreLayoutSettings,
     "점수카드 읽기", "TFormVlCard3", "VlCard3", "vl_card3_", "점수카드 설정", "OvcTable4"},
};

}  // namespace tallyo
