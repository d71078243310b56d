// The student scores file for upload: one "C" line per entered score card,
// CR LF line ends, in the upload folder.
#pragma once

#include <ctime>
#include <string>

#include "scores/score_card_list.h"
#include "scores/score_selection.h"

namespace tallyo {

// "수행평가영역별점수_3학년_2학과_07과목_20110502_1435.CSV" for the selection and time.
std::string ProposedScoresFileName(const ScoreSelection& selection, int school_kind,
                                   const std::tm& local_time);
// Line of row r without its line end.
std::string StudentScoresLine(const ScoreCardList& list, int row, const ScoreSelection& selection,
                              int school_kind);

// The save button: asks for the file, writes every row and tells the user.
// True when the file was saved, and the screen is to be reset; false when
// there was nothing to save, the dialog was cancelled or the write failed,
// and the cards stay.
bool SaveScoresFile(const ScoreCardList& list, const ScoreSelection& selection);

}  // namespace tallyo
