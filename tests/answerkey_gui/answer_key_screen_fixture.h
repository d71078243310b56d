// An answer-key card screen on a temporary program folder whose CARD.CFG
// holds the demo reader settings and the demo answer-key layout (60
// questions, 5 written items), with scripted dialogs and the Qt application
// the widgets need.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "answerkey/gui/answer_key_card_screen.h"
#include "core/card_kinds.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/screen_test_app.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::testing {

class AnswerKeyScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureScreenTestApp(); }

  void SetUp() override {
    saved_school_kind_ = SchoolKind;
    saved_force_ = ForceDepartmentOne;
    SchoolKind = 1;
    ForceDepartmentOne = false;
    CardConfig().set_name(folder.File("CARD.CFG"));
    ASSERT_EQ(WriteLayoutRecord(DemoReaderSettings().bytes.data(), kReaderSettingsRecord), 1);
    ASSERT_EQ(WriteLayoutRecord(DemoAnswerKeyLayout().bytes.data(),
                                CardKindOf(CardKindId::kAnswerKey).record),
              1);
    InitSettings();
  }

  void TearDown() override {
    screen.reset();
    CardConfig().Close();
    SchoolKind = saved_school_kind_;
    ForceDepartmentOne = saved_force_;
    Reader = ReaderSettings{};
  }

  // A new screen, shown as the main window shows it.
  TFormVlCard1& Show() {
    screen = std::make_unique<TFormVlCard1>();
    screen->resize(1200, 700);
    screen->show();
    screen->FormShow();
    return *screen;
  }

  template <typename T>
  T* Child(const char* name) {
    T* widget = screen->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  std::unique_ptr<TFormVlCard1> screen;

 private:
  int saved_school_kind_ = 0;
  bool saved_force_ = false;
};

}  // namespace tallyo::testing
