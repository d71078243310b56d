// The settings screen "환경설정": the reader settings and reader test, one
// tab per card kind with its layout, and the import of an old reader
// program's settings.
#pragma once

#include <QPushButton>
#include <QTabWidget>
#include <vector>

#include "gui/working_screen.h"
#include "settings/gui/layout_settings_tab.h"
#include "settings/gui/reader_settings_tab.h"
#include "settings/settings_model.h"

namespace tallyo {

class TFormVlData : public WorkingScreen {
  Q_OBJECT

 public:
  explicit TFormVlData(QWidget* parent = nullptr);
  // The tabs go first: an open cell editor writes its value into the
  // settings as it closes, so the settings must outlive it.
  ~TFormVlData() override;

  void FormShow() override;
  void FormClose() override;

  SettingsModel& settings() { return settings_; }
  // Loads every setting from the files and shows them.
  void LoadAllSettings();
  // Ends cell editing and writes everything; the model tells of failures.
  void SaveAllSettings();

 private:
  void EndEditing();
  // Shows what the settings model holds on every tab.
  void ShowLoaded();

  SettingsModel settings_;
  QTabWidget* tabs_;
  QPushButton* save_button_;
  ReaderSettingsTab* reader_tab_;
  std::vector<LayoutSettingsTab*> layout_tabs_;
};

}  // namespace tallyo
