// Tab 5 of the settings screen: the import of the reader settings and card
// layouts from an old reader program's omr.ini.
#pragma once

#include <QCheckBox>
#include <QWidget>

#include "settings/settings_model.h"

namespace tallyo {

class OldSettingsTab : public QWidget {
  Q_OBJECT

 public:
  explicit OldSettingsTab(SettingsModel& settings, QWidget* parent = nullptr);

 signals:
  // CARD.CFG was written and the settings reloaded: the other tabs show them.
  void SettingsReloaded();

 private:
  void Import();

  SettingsModel& settings_;
  QCheckBox* reader_;
  QCheckBox* answer_key_;
  QCheckBox* student_;
};

}  // namespace tallyo
