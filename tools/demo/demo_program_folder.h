// A program folder to try the program without a real reader: varnel.cfg and
// a CARD.CFG whose reader settings match the reader simulator and whose
// student layout suits the card generator's demo stacks.
#pragma once

#include <string>

#include "core/layout_record.h"

namespace tallyo {

// Reader settings record: type 7 (line-list reader, 48 lines), COM1, 38400
// baud, no parity, 8 data bits, 1 stop bit, sensitivity "5 기본 감도".
LayoutRecord DemoReaderSettings();

// A 45-column student card read from the bottom edge: grade, class (up to
// 29), number, subject code and a four-department field in the top rows,
// five absence marks, written-answer and other scores with tenths, 60
// five-option questions in three blocks of 20, and per-question scores for 5
// questions (integer marks worth 0..9 points, decimal marks worth .0 and
// .5, one mark each).
LayoutRecord DemoStudentLayout();

// An answer-key card of 53 columns read from the bottom edge: grade, subject
// code, a four-department field and written and other full marks in the top
// rows, then 60 five-option questions in three blocks of 20, each question
// with five point marks (1..5 points), two decimal marks (.5, .3) and an
// 'OR' mark beside its answers, and 5 written items with point marks 1..10
// and .0/.5.
LayoutRecord DemoAnswerKeyLayout();

// A score card for 20 students of one class: grade, class, subject code and
// a number group of 5 marks (students 1-20, 21-40, 41-60, 61-75, and a fifth
// that starts beyond any class) in the top rows, then
// two blocks of 10 students, each with two integer digits, a decimal digit
// and a hundred mark.
LayoutRecord DemoScoreLayout();

// Creates what is missing in `folder` (ending in "/"): the folder itself,
// varnel.cfg with `school_kind` and CARD.CFG with the demo reader settings
// (record 2) and the three demo layouts (records 3, 4 and 7). Existing files are kept, so
// settings changed in the program survive. False (after a message) when a
// file could not be written.
bool PrepareDemoProgramFolder(const FilePath& folder, int school_kind);

}  // namespace tallyo
