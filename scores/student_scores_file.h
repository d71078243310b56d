// The student scores file for upload: one "C" line per entered score card,
// CR LF line ends, in the upload folder.
#pragma once

#include <ctime>
#include <string>

#include "core/card_selection.h"
#include "scores/score_card_list.h"

namespace tallyo {

// `score_kind` is the index of the kind of score (scores/score_kinds.h).

// "수행평가영역별점수_3학년_2학과_07과목_20110502_1435.CSV" for the selection and time.
std::string ProposedScoresFileName(const CardSelection& selection, int score_kind, int school_kind,
                                   const std::tm& local_time);
// Line of row r without its line end.
std::string StudentScoresLine(const ScoreCardList& list, int row, const CardSelection& selection,
                              int score_kind, int school_kind);

// The save button: asks for the file, writes every row and tells the user.
// True when the file was saved, and the screen is to be reset; false when
// there was nothing to save, the dialog was cancelled or the write failed,
// and the cards stay.
bool SaveScoresFile(const ScoreCardList& list, const CardSelection& selection, int score_kind);

}  // namespace tallyo
