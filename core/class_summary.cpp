/*
 * Keeps the classes in first-seen order in a fixed array of 100 with a running size, so a class's
 * column is its 1-based position there.
 */
#include "core/class_summary.h"

namespace tallyo {

int ClassSummary::ColumnOf(int class_no) const {
  for (int i = 0; i < size_; ++i) {
    if (classes_[static_cast<size_t>(i)].class_no == class_no) return i + 1;
  }
  return 0;
}

ClassSummaryChange ClassSummary::Add(int class_no) {
  if (int column = ColumnOf(class_no); column != 0) {
    ++classes_[static_cast<size_t>(column - 1)].count;
    return {column, false};
  }
  // Once all 100 slots are used, a new class is not recorded and the change reports column 0.
  if (size_ >= static_cast<int>(classes_.size())) return {};
  classes_[static_cast<size_t>(size_++)] = {class_no, 1};
  return {size_, true};
}

ClassSummaryChange ClassSummary::Remove(int class_no) {
  int column = ColumnOf(class_no);
  // Remove never reports added, and an unknown class gives column 0.
  if (column != 0) --classes_[static_cast<size_t>(column - 1)].count;
  return {column, false};
}

}  // namespace tallyo
