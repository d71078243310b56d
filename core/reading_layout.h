// The private copy of a card layout that a reading screen works on.
#pragma once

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

}  // namespace tallyo
