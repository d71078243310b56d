// A student card screen on a temporary program folder whose CARD.CFG holds a
// small student layout (10 questions, 2 per-question scores), with scripted
// dialogs and the Qt application the widgets need.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/card_kinds.h"
#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "student/gui/student_card_screen.h"
#include "support/reading_screen_fixture.h"

namespace tallyo::testing {

class StudentScreenTest : public ReadingScreenTest<TFormVlCard2> {
 protected:
  static constexpr int kColumnCount = 40;  // layout item 1

  void SetUp() override {
    ReadingScreenTest::SetUp();
    SchoolKind = 1;
    WriteStudentLayout(10, 2);
    CardConfig().set_name(folder.File("CARD.CFG"));
  }

  // CARD.CFG with a student layout of `questions` questions and `scores`
  // per-question scores, for the screens shown after it.
  void WriteStudentLayout(int questions, int scores) {
    LayoutRecord layout;
    layout.SetItem(kCardColumnsItem, kColumnCount);
    layout.SetItem(student_items::kQuestionCount, questions);
    layout.SetItem(student_items::kScoredQuestionCount, scores);
    const int record = CardKindOf(CardKindId::kStudent).record;
    std::string records(static_cast<size_t>(record * kRecordSize), '\0');
    std::copy(layout.bytes.begin(), layout.bytes.end(),
              records.begin() + (record - 1) * kRecordSize);
    folder.Write("CARD.CFG", records);
  }
};

}  // namespace tallyo::testing
