// What the tests of every reading screen need first: the Qt application the
// widgets live in, and the logic's code page 949 texts from the tests' UTF-8
// literals. For the widget suites only (the support library itself has no Qt).
#pragma once

#include <QApplication>
#include <string>

#include "core/cp949.h"

namespace tallyo::testing {

// Texts of the logic are code page 949; the test's literals are UTF-8.
inline std::string Cp(const char* utf8) {
  return Utf8ToCp949(utf8);
}

// Creates the application once per test program; it lives to the end.
inline void EnsureScreenTestApp() {
  static int argc = 1;
  static char name[] = "screen_tests";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

}  // namespace tallyo::testing
