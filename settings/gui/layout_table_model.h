// The layout table of one card kind: a row per layout item with its number,
// label, value and remark; the value is the kind's copy in the settings
// model and is the only column that can be edited.
#pragma once

#include <QAbstractTableModel>

#include "core/card_kinds.h"
#include "settings/settings_model.h"

namespace tallyo {

enum LayoutColumn { kNumberColumn, kLabelColumn, kValueColumn, kRemarkColumn, kLayoutColumnCount };

class LayoutTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  LayoutTableModel(SettingsModel& settings, const CardKind& kind, QObject* parent = nullptr);

  // The layout item of a row.
  static LayoutItem ItemOfRow(int row) { return LayoutItem{row + 1}; }
  // The copy was loaded again: every value may differ.
  void Reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  void ItemChanged();

 private:
  SettingsModel& settings_;
  const CardKind& kind_;
};

}  // namespace tallyo
