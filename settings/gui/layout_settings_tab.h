// A layout tab of the settings screen: the kind's layout settings as
// drop-down lists above its table of layout items, and the picture of the
// layout beside the table.
#pragma once

#include <QComboBox>
#include <QTableView>
#include <QWidget>
#include <vector>

#include "core/card_kinds.h"
#include "settings/gui/layout_picture_view.h"
#include "settings/gui/layout_table_model.h"
#include "settings/settings_model.h"

namespace tallyo {

class LayoutSettingsTab : public QWidget {
  Q_OBJECT

 public:
  LayoutSettingsTab(SettingsModel& settings, const CardKind& kind, QWidget* parent = nullptr);

  // Shows what the settings model holds after a load.
  void ShowLoaded();
  // Ends any cell editing, keeping what was typed.
  void EndEditing();
  QTableView* table() const { return table_; }
  LayoutPictureView* picture() const { return picture_; }

 signals:
  void Changed();
  // The settings model was reloaded from the files (a layout was replaced):
  // every tab is to show it again.
  void SettingsReloaded();

 private:
  SettingsModel& settings_;
  const CardKind& kind_;
  std::vector<QComboBox*> selectors_;
  LayoutTableModel* model_;
  QTableView* table_;
  LayoutPictureView* picture_;
};

}  // namespace tallyo
