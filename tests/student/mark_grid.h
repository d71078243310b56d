// The sheet the fake mark functions answer from: 140 columns x 48 lines,
// 1-based like the driver's column buffer.
#pragma once

namespace tallyo::testing {

void ClearMarks();
void SetMark(int column, int line);
// Driver calls made since the last ClearMarks.
int MarkCallCount();

}  // namespace tallyo::testing
