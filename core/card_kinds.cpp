/*
 * Defines the table of the three card kinds: each row binds its CARD.CFG record, bytes and items
 * in use, preset prefix, layout tables, the counts its reading screen lowers, and its screen and
 * settings names.
 */
#include "core/card_kinds.h"

#include "core/card_limits.h"

namespace tallyo {
namespace {

constexpr ItemBound kStudentReadingBounds[] = {
    {student_items::kQuestionCount, kMostQuestions},
    {student_items::kScoredQuestionCount, kMostWrittenQuestions},
};

constexpr ItemBound kAnswerKeyReadingBounds[] = {
    {answer_key_items::kQuestionCount, kMostQuestions},
    {answer_key_items::kWrittenItemCount, kMostWrittenQuestions},
};

// Students per card and per score block.
constexpr std::array<ItemBound, 1 + score_items::kScoreBlockCount> ScoreReadingBounds() {
  // Slot 0 bounds students per card and slot b + 1 bounds score block b, all to kMostNumbers,
  // built at compile time so the table below can be constinit.
  std::array<ItemBound, 1 + score_items::kScoreBlockCount> bounds{};
  bounds[0] = {score_items::kStudentsPerCard, kMostNumbers};
  for (size_t b = 0; b < score_items::kScoreBlocks.size(); ++b) {
    bounds[b + 1] = {score_items::kScoreBlocks[b].students, kMostNumbers};
  }
  return bounds;
}
constexpr auto kScoreReadingBounds = ScoreReadingBounds();

}  // namespace

// Rows must stay in CardKindId order, because CardKindOf indexes this array by the enum's value.
constinit const CardKind kCardKinds[kCardKindCount] = {
    {CardKindId::kStudent, "학생카드", 4, 131, 117, "hak", kStudentLayoutItems,
     kStudentLayoutSettings, kStudentReadingBounds, "학생카드 읽기", "TFormVlCard2", "VlCard2",
     "vl_card2_", "학생카드 설정", "OvcTable2"},
    {CardKindId::kAnswerKey, "정답카드", 3, 128, 114, "dap", kAnswerKeyLayoutItems,
     kAnswerKeyLayoutSettings, kAnswerKeyReadingBounds, "정답카드 읽기", "TFormVlCard1", "VlCard1",
     "vl_card1_", "정답카드 설정", "OvcTable3"},
    {CardKindId::kScore, "점수카드", 7, 127, 113, "jum", kScoreLayoutItems, kScoreLayoutSettings,
     kScoreReadingBounds, "점수카드 읽기", "TFormVlCard3", "VlCard3", "vl_card3_", "점수카드 설정",
     "OvcTable4"},
};

}  // namespace tallyo
