// What a test of a reading screen needs around it: the Qt application, the
// scripted dialogs, a temporary program folder, the school settings put
// back afterwards, the screen shown as the main window shows it, and its
// widgets by designer name. For the widget test suites only.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/settings.h"
#include "support/screen_test_app.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::testing {

template <typename Screen>
class ReadingScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureScreenTestApp(); }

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
  Screen& Show(int width = 1000, int height = 600) {
    screen = std::make_unique<Screen>();
    screen->resize(width, height);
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
