// Tab 1 of the settings screen: the school kind, the reader settings, the
// one-department option and the reader test.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <array>

#include "settings/reader_test.h"
#include "settings/settings_model.h"

namespace tallyo {

class ReaderSettingsTab : public QWidget {
  Q_OBJECT

 public:
  explicit ReaderSettingsTab(SettingsModel& settings, QWidget* parent = nullptr);

  // Shows what the settings model holds after a load.
  void ShowLoaded();
  // The widget that takes the focus when the screen opens.
  QWidget* FirstTestButton() const { return first_test_button_; }
  // The reader test with the marks of the last sheet shown.
  const ReaderTest& test() const { return test_; }

 signals:
  void Changed();
  // The test's counter or marks changed.
  void TestRedrawn();

 private:
  void ChangeReaderType();
  void RunTest(ReaderTestMode mode);
  // Puts the test's headings, marks and counter on screen.
  void RedrawTest();

  SettingsModel& settings_;
  QComboBox* school_kind_;
  std::array<QComboBox*, kReaderSelectorCount> selectors_{};
  QCheckBox* one_department_;
  QWidget* first_test_button_ = nullptr;
  ReaderTest test_;
  QLineEdit* test_columns_;
  QLabel* sheet_counter_;
  QTableWidget* mark_grid_;
};

}  // namespace tallyo
