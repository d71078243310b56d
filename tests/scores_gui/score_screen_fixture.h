// A score card screen on a temporary program folder whose CARD.CFG holds a
// score layout of 5 students per card, with scripted dialogs and the Qt
// application the widgets need.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/cp949.h"
#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "scores/gui/score_card_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::testing {

// Texts of the logic are code page 949; the test's literals are UTF-8.
inline std::string Cp(const char* utf8) {
  return Utf8ToCp949(utf8);
}

class ScoreScreenTest : public ::testing::Test {
 protected:
  static constexpr int kColumnCount = 45;  // layout item 1

  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "scores_gui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  void SetUp() override {
    saved_school_kind_ = SchoolKind;
    saved_force_ = ForceDepartmentOne;
    SchoolKind = 0;
    ForceDepartmentOne = false;
    const int record = CardKindOf(CardKindId::kScore).record;
    folder.Write("CARD.CFG", std::string(static_cast<size_t>(record * kRecordSize), '\0'));
    CardConfig().set_name(folder.File("CARD.CFG"));
    WriteScoreLayout(5);
  }

  void TearDown() override {
    screen.reset();
    SchoolKind = saved_school_kind_;
    ForceDepartmentOne = saved_force_;
  }

  // A score layout of `students` students per card (the screen takes it when shown).
  void WriteScoreLayout(int students, LayoutRecord layout = {}) {
    layout.SetItem(kCardColumnsItem, kColumnCount);
    layout.SetItem(score_items::kStudentsPerCard, students);
    ASSERT_EQ(WriteLayoutRecord(layout.bytes.data(), CardKindOf(CardKindId::kScore).record), 1);
  }

  // A new screen, shown as the main window shows it.
  TFormVlCard3& Show(int width = 1000) {
    screen = std::make_unique<TFormVlCard3>();
    screen->resize(width, 600);
    screen->show();
    screen->FormShow();
    return *screen;
  }

  // Enters a card of class `class_no` from `start` (with the card's end as
  // a layout of S students per card gives it) and these scores.
  void Enter(int class_no, int start, std::vector<int> scores) {
    const int per_card = screen->cards().StudentsPerCard();
    scores.resize(static_cast<size_t>(per_card), -1);
    ASSERT_TRUE(screen->cards().EnterScoreCard(
        {class_no, start, std::min(start + per_card - 1, 75), scores}));
  }

  template <typename T>
  T* Child(const char* name) {
    T* widget = screen->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  std::unique_ptr<TFormVlCard3> screen;

 private:
  int saved_school_kind_ = 0;
  bool saved_force_ = false;
};

}  // namespace tallyo::testing
