// The class summary grid "AdvGrid2" of a reading screen, beside its total:
// row 0 the classes met so far as "%02d반", row 1 their card counts, column 0
// the row titles. The titles stay in place while the class columns scroll
// sideways, so all 30 classes stay within reach in a window of any width.
#pragma once

#include "core/class_summary.h"
#include "gui/fixed_columns_table_view.h"

namespace tallyo {

class ClassSummaryModel;

class ClassSummaryGrid : public FixedColumnsTableView {
  Q_OBJECT

 public:
  explicit ClassSummaryGrid(const ClassSummary& summary, QWidget* parent = nullptr);

  // Follow the summary (called by the list's observer, after the change).
  void SummaryReset();
  // A class column was added (it comes into sight) or its count changed.
  void ClassChanged(int column);

  // While a stack streams in, the changes wait for the next paint (see the
  // model); a class that came then comes into sight with them.
  void HoldChanges(bool hold);
  void ShowHeldChanges();

 private:
  ClassSummaryModel* model_;  // a child of the grid
};

}  // namespace tallyo
