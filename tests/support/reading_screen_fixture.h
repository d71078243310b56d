// What a test of a reading screen needs around it: the Qt application, the
// scripted dialogs, a temporary program folder, the school settings put
// back afterwards, the screen shown as the main window shows it, and its
// widgets by designer name. For the widget test suites only.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "core/cp949.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::testing {

// Texts of the logic are code page 949; the test's literals are UTF-8.
inline std::string Cp(const char* utf8) {
  return Utf8ToCp949(utf8);
}

template <typename Screen>
class ReadingScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "reading_screen_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  void SetUp() override {
    saved_school_kind_ = SchoolKind;
    saved_force_ = ForceDepartmentOne;
    ForceDepartmentOne = false;
  }

  void TearDown() override {
    screen.reset();
    SchoolKind = saved_school_kind_;
    ForceDepartmentOne = saved_force_;
  }

  // A new screen, shown as the main window shows it.
  Screen& Show(int width = 1000) {
    screen = std::make_unique<Screen>();
    screen->resize(width, 600);
    screen->show();
    screen->FormShow();
    return *screen;
  }

  template <typename T>
  T* Child(const char* name) {
    T* widget = screen->template findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  std::unique_ptr<Screen> screen;

 private:
  int saved_school_kind_ = 0;
  bool saved_force_ = false;
};

}  // namespace tallyo::testing
