// An answer-key card screen on a temporary program folder whose CARD.CFG
// holds the demo reader settings and the demo answer-key layout (60
// questions, 5 written items), with scripted dialogs and the Qt application
// the widgets need.
#pragma once

#include <gtest/gtest.h>

#include "answerkey/gui/answer_key_card_screen.h"
#include "core/card_kinds.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/reading_screen_fixture.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::testing {

class AnswerKeyScreenTest : public ReadingScreenTest<TFormVlCard1> {
 protected:
  void SetUp() override {
    ReadingScreenTest::SetUp();
    SchoolKind = 1;
    CardConfig().set_name(folder.File("CARD.CFG"));
    ASSERT_EQ(WriteLayoutRecord(DemoReaderSettings().bytes.data(), kReaderSettingsRecord), 1);
    ASSERT_EQ(WriteLayoutRecord(DemoAnswerKeyLayout().bytes.data(),
                                CardKindOf(CardKindId::kAnswerKey).record),
              1);
    InitSettings();
  }

  void TearDown() override {
    ReadingScreenTest::TearDown();
    CardConfig().Close();
    Reader = ReaderSettings{};
  }

  // A new screen, shown as the main window shows it.
  TFormVlCard1& Show() { return ReadingScreenTest::Show(1200, 700); }
};

}  // namespace tallyo::testing
