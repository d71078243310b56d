// The class summary grid (AdvGrid2) of a reading screen over the class
// summary of its card list: row 0 the classes met so far as "%02d반", row 1
// their card counts; column 0 holds the row titles. Row 0 and column 0 are
// the grid's fixed cells.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include "core/class_summary.h"

namespace tallyo {

class ClassSummaryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ClassSummaryModel(const ClassSummary& summary, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Follow the summary (called by the list's observer, after the change).
  void SummaryReset();
  void ClassChanged(int column, bool added);

 private:
  const ClassSummary& summary_;
  int classes_ = 0;  // class columns as the view knows them
  QFont cell_font_;
  QFont fixed_font_;
};

}  // namespace tallyo
