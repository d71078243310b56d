// A score card screen on a temporary program folder whose CARD.CFG holds a
// score layout of 5 students per card, with scripted dialogs and the Qt
// application the widgets need.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "scores/gui/score_card_screen.h"
#include "support/reading_screen_fixture.h"

namespace tallyo::testing {

class ScoreScreenTest : public ReadingScreenTest<TFormVlCard3> {
 protected:
  static constexpr int kColumnCount = 45;  // layout item 1

  void SetUp() override {
    ReadingScreenTest::SetUp();
    SchoolKind = 0;
    const int record = CardKindOf(CardKindId::kScore).record;
    folder.Write("CARD.CFG", std::string(static_cast<size_t>(record * kRecordSize), '\0'));
    CardConfig().set_name(folder.File("CARD.CFG"));
    WriteScoreLayout(5);
  }

  // A score layout of `students` students per card (the screen takes it when shown).
  void WriteScoreLayout(int students, LayoutRecord layout = {}) {
    layout.SetItem(kCardColumnsItem, kColumnCount);
    layout.SetItem(score_items::kStudentsPerCard, students);
    ASSERT_EQ(WriteLayoutRecord(layout.bytes.data(), CardKindOf(CardKindId::kScore).record), 1);
  }

  // Enters a card of class `class_no` from `start` (with the card's end as
  // a layout of S students per card gives it) and these scores.
  void Enter(int class_no, int start, std::vector<int> scores) {
    const int per_card = screen->cards().StudentsPerCard();
    scores.resize(static_cast<size_t>(per_card), -1);
    ASSERT_TRUE(screen->cards().EnterScoreCard(
        {class_no, start, std::min(start + per_card - 1, 75), scores}));
  }
};

}  // namespace tallyo::testing
