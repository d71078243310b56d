// A student card screen on a temporary program folder whose CARD.CFG holds a
// small student layout (10 questions, 2 per-question scores), with scripted
// dialogs and the Qt application the widgets need.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>

#include "core/card_kinds.h"
#include "core/cp949.h"
#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "student/gui/student_card_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::testing {

// Texts of the logic are code page 949; the test's literals are UTF-8.
inline std::string Cp(const char* utf8) {
  return Utf8ToCp949(utf8);
}

class StudentScreenTest : public ::testing::Test {
 protected:
  static constexpr int kColumnCount = 40;  // layout item 1

  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "student_gui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  void SetUp() override {
    saved_school_kind_ = SchoolKind;
    saved_force_ = ForceDepartmentOne;
    SchoolKind = 1;
    ForceDepartmentOne = false;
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

  void TearDown() override {
    screen.reset();
    SchoolKind = saved_school_kind_;
    ForceDepartmentOne = saved_force_;
  }

  // A new screen, shown as the main window shows it.
  TFormVlCard2& Show() {
    screen = std::make_unique<TFormVlCard2>();
    screen->resize(1000, 600);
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
  std::unique_ptr<TFormVlCard2> screen;

 private:
  int saved_school_kind_ = 0;
  bool saved_force_ = false;
};

}  // namespace tallyo::testing
