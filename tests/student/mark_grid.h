// The sheet the student card tests decode: one cell set shared by the
// fixtures' marking helpers, 140 columns x 48 lines, 1-based like the
// driver's column buffer.
#pragma once

#include "support/cell_sheet.h"

namespace tallyo::testing {

inline CellSheet& TestSheet() {
  static CellSheet sheet;
  return sheet;
}

inline void ClearMarks() {
  TestSheet().Clear();
}

inline void SetMark(int column, int line) {
  TestSheet().Mark(column, line);
}

// Mark questions asked since the last ClearMarks.
inline int MarkCallCount() {
  return TestSheet().QuestionCount();
}

}  // namespace tallyo::testing
