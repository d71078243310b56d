// The score card screen's work after every sheet: read the card's marks,
// compare the card with the screen and the cards already entered, settle
// faulty marks with the user, and enter it.
#pragma once

#include "core/card_selection.h"
#include "core/layout_record.h"
#include "scores/score_card_list.h"
#include "scores/score_card_reading.h"

namespace tallyo {

// The checks, questions and entry of a card read as `card`. 0 when the read
// loop goes on (the card was entered, or refused and the user chose to go
// on), -1 when it stops. Nothing is entered before every question is settled.
int AcceptScoreCard(const ScoreCardReading& card, const LayoutRecord& layout,
                    const CardSelection& selection, ScoreCardList& list);

// Reads the marks of the sheet just read and accepts it.
int DecodeScoreCard(SheetMarks& marks, const LayoutRecord& layout, const CardSelection& selection,
                    ScoreCardList& list);

}  // namespace tallyo
