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

// Creates what is missing in `folder` (ending in "/"): the folder itself,
// varnel.cfg with `school_kind` and CARD.CFG with the demo reader settings
// (record 2) and student layout (record 4). Existing files are kept, so
// settings changed in the program survive. False (after a message) when a
// file could not be written.
bool PrepareDemoProgramFolder(const std::string& folder, int school_kind);

}  // namespace tallyo
