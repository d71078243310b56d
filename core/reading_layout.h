// The private copy of a card layout that a reading screen works on.
#pragma once

#include <string>

#include "core/card_kinds.h"
#include "core/layout_record.h"

namespace tallyo {

// Lowers, in this copy only, the counts a reading screen of card kind `kind`
// can handle: at most 60 multiple-choice questions, 20 written-answer
// questions and 75 students per score card and per score block.
void ClampForReading(LayoutRecord& layout, CardKindId kind);

// The kind's record read from CARD.CFG and clamped for reading; the file
// keeps what it holds.
LayoutRecord LoadForReading(CardKindId kind);

// What a reading screen of this kind misses in CARD.CFG: empty when the file
// is long enough to hold the reader settings and the kind's layout, else
// the message that says the file is damaged, which record it cannot hold,
// its size and what to do. (A file of the right size is used as it is.)
std::string CardConfigShortfall(CardKindId kind);
// Shows the shortfall as a warning; false when there is one, and the screen
// must not read with what it loaded.
bool CheckCardConfigForReading(CardKindId kind);

}  // namespace tallyo
