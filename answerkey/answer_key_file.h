// The answer-key file for upload (정답배점): one "A" line per subject in
// the order of the card grid, CR LF line ends, in the upload folder.
#pragma once

#include <ctime>
#include <string>

#include "answerkey/answer_key_card_list.h"

namespace tallyo {

// "정답배점_2학년_3학과_20110502_1405.CSV" for the selection and time; the
// department part only for high schools.
std::string ProposedAnswerKeyFileName(const AnswerKeySelection& selection, int school_kind,
                                      const std::tm& local_time);
// Line of row r without its line end.
std::string AnswerKeyLine(const AnswerKeyCardList& list, int row,
                          const AnswerKeySelection& selection, int school_kind);

// The save button: asks for the file, writes every row, tells the user, and
// empties the list. True when the screen is to be reset (saved, or nothing
// to save); false when the dialog was cancelled or the write failed, and the
// cards stay.
bool SaveAnswerKeyFile(AnswerKeyCardList& list, const AnswerKeySelection& selection);

}  // namespace tallyo
