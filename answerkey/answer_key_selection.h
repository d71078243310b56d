// What the answer-key screen reads its cards for: the grade and department
// chosen in its boxes. The subject comes from each card.
#pragma once

#include "core/card_selection.h"

namespace tallyo {

using AnswerKeySelection = CardSelection;

// A card names its departments as a set of 30 at most, so a department typed
// above 30 could never match one: refused with a notice before reading.
// True when the selection can be read for.
bool CheckAnswerKeySelection(const AnswerKeySelection& selection);

}  // namespace tallyo
