// The ordered checks after every sheet: decode its marks, compare it with the screen
// and the cards already entered, settle every fault with the user, and enter it.
#pragma once

#include "core/layout_record.h"
#include "core/sheet_marks.h"
#include "student/student_card_list.h"
#include "student/student_selection.h"

namespace tallyo {

// 0 when the read loop goes on (the card was entered, or refused and the user
// chose to go on), -1 when it stops.
int AcceptStudentCard(SheetMarks& marks, StudentCardList& list, const StudentSelection& selection,
                      const StudentReadingOptions& reading, const StudentCheckingOptions& checking,
                      const LayoutRecord& layout);

}  // namespace tallyo
