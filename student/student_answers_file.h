// The student answers file for upload: one "B" line per entered card, CR LF
// line ends, in the upload folder.
#pragma once

#include <ctime>
#include <string>

#include "student/student_card_list.h"
#include "student/student_selection.h"

namespace tallyo {

// "학생답안_3학년_1학과_09과목_20110502_1435.CSV" for the selection and time.
std::string ProposedStudentAnswersFileName(const StudentSelection& selection, int school_kind,
                                           const std::tm& local_time);
// Line of row r without its line end.
std::string StudentAnswersLine(const StudentCardList& list, int row,
                               const StudentSelection& selection, int school_kind);

// The save button: asks for the file, writes every row, tells the user, and
// empties the list. True when the screen is to be reset (saved, or nothing
// to save); false when the dialog was cancelled or the write failed, and the
// cards stay.
bool SaveStudentAnswersFile(StudentCardList& list, const StudentSelection& selection);

}  // namespace tallyo
