/*
 * Turns one read sheet into an entered score card or a refusal. The card's header texts are
 * checked against the screen's selection, and class and number group are settled with the user.
 * The start number is derived and checked against the number range and the cards already entered.
 * Then each slot is judged, and faulty slots are asked about before anything is entered.
 */
#include "scores/score_card_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/answer_values.h"
#include "core/card_header_checks.h"
#include "core/card_limits.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"
#include "scores/score_slot_judging.h"

namespace tallyo {
namespace {

// The number groups a card may name: 0..8.
constexpr int kMostNumberGroup = 8;

// Asks for the score of faulty marks until a score of 0 or more is typed;
// nothing when the user leaves the box's text as it was.
std::optional<int> SettleFaultyScore(int number, const ScoreSlotMarks& marks) {
  const std::string shown = ScoreMarksText(marks);
  const std::string caption = FormatText("%d번 점수 표기 오류(%s)", number, shown.c_str());
  for (;;) {
    std::string typed =
        Dialogs().InputBox(caption, "올바른 점수를 입력하세요", shown).value_or(shown);
    // If InputBox gives nothing, the shown text is used instead, so it counts the same as leaving
    // the text unchanged: the card is refused.
    if (typed == shown) return std::nullopt;
    int value = ScoreCodeFromText(typed);
    // Any negative value asks again with the same box.
    if (value >= 0) return value;
  }
}

}  // namespace

int AcceptScoreCard(const ScoreCardReading& card, const LayoutRecord& layout,
                    const CardSelection& selection, ScoreCardList& list) {
  const CardHeaderTexts header{card.grade, card.department, card.subject};
  if (DiffersFromSelection(header, selection) && !ConfirmSelectionForCard(header, selection)) {
    return RejectCard();
  }

  std::optional<int> class_no =
      SettleHeaderNumber(card.class_text, 1, kMostClasses, "반 오류", "반을 입력하세요");
  if (!class_no) return RejectCard();
  std::optional<int> group = SettleHeaderNumber(card.number_group, 0, kMostNumberGroup,
                                                "번호 구분 오류", "번호 구분을 입력하세요 (0~8)");
  if (!group) return RejectCard();

  const int per_card = list.StudentsPerCard();
  // Group g starts at g*S+1. For example, with S = 30, group 2 gives start 61 and end min(90,
  // kMostNumbers).
  const int start = per_card * *group + 1;
  const int end = std::min(start + per_card - 1, kMostNumbers);
  // A start past the last number leaves no student on the card; the user chooses between going on
  // (0) and stopping (-1).
  if (start > kMostNumbers) {
    return AskContinueReading(
               FormatText("시작번호가 최대 인원보다 큽니다\n\n(시작번호 = 번호구분(%d) * 카드당 "
                          "학생수(%d) = %d)",
                          *group, per_card, start))
               ? 0
               : -1;
  }

  // Class and start make the key: class 3 from number 31 gives 331. A match means a card for that
  // run is already in the list.
  if (int row = list.FindCardRow(*class_no * 100 + start); row != 0) {
    return AskContinueReading(FormatText(
               "순번 %d 위치에 %02d 반 (%d번 ~ %d번) 점수 카드가 존재함\n\n순번 %d 위치의 "
               "카드를 지워야 현재 카드를 읽을 수 있음\n\n현재 카드를 확인 후 다시 넣으세요",
               row, *class_no, start, end, row))
               ? 0
               : -1;
  }

  // Every slot is judged, also those whose numbers lie beyond 75: the card
  // may not be taken with faulty marks anywhere.
  const ZeroMarkings markings = ZeroMarkingsOf(layout);
  std::array<int, kMaxScoreSlots> scores{};
  for (int slot = 1; slot <= per_card; ++slot) {
    const ScoreSlotMarks& marks = card.slot_marks[static_cast<size_t>(slot - 1)];
    int score = JudgeScoreSlot(marks, markings);
    if (score == kFaultyScoreMarks) {
      std::optional<int> settled = SettleFaultyScore(start + slot - 1, marks);
      // Giving up on one slot refuses the whole card, and slots already settled are dropped.
      if (!settled) return RejectCard();
      score = *settled;
    }
    scores[static_cast<size_t>(slot - 1)] = score;
  }

  ScoreCardEntry entry{*class_no, start, end,
                       std::span<const int>(scores.data(), static_cast<size_t>(per_card))};
  // A full list refuses the card.
  if (!list.EnterScoreCard(entry)) return RejectCard();
  return 0;
}

int DecodeScoreCard(SheetMarks& marks, const LayoutRecord& layout, const CardSelection& selection,
                    ScoreCardList& list) {
  return AcceptScoreCard(ReadScoreCard(marks, layout, selection, SchoolKind, ForceDepartmentOne),
                         layout, selection, list);
}

}  // namespace tallyo
