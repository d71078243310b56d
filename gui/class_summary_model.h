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
  // ClassChanged returns the last class column that came into the grid, 0
  // for none (and 0 while changes are held).
  void SummaryReset();
  int ClassChanged(int column);

  // While changes are held, the summary's changes reach the grid only with
  // ShowHeldChanges, all at once: a stack streaming in has the grid take in
  // its changes once a paint rather than once a card.
  void HoldChanges(bool hold);
  int ShowHeldChanges();  // returns as ClassChanged

 private:
  // Tells the views of the classes the summary gained and of the changes
  // to the columns first..last.
  int PassChanges(int first, int last);

  const ClassSummary& summary_;
  int classes_ = 0;  // class columns as the view knows them
  bool holding_ = false;
  int held_first_ = 0;  // changed columns not yet passed on (0: none)
  int held_last_ = 0;
  QFont cell_font_;
  QFont fixed_font_;
};

}  // namespace tallyo
