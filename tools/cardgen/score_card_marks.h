// Puts a score card's contents on a sheet the way a score layout places
// them, so tests can feed the reader with cards of known contents.
#pragma once

#include <optional>

#include "core/layout_record.h"
#include "tools/cardgen/score_card.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// How one score is marked: the integer digits and the decimal digit (-1 for
// a digit left blank) and the hundred mark.
struct ScoreMarking {
  int tens = -1;
  int units = -1;
  int tenths = -1;
  bool hundred = false;
};

// How the layout's markings write a score of `tenths` (0..1000): 100 points
// in the hundred mark or as "00", a zero on one 0 or as "00", tens left
// blank below 10 points. Nothing when the layout cannot write it (a decimal
// without a decimal field, 100 without its marking, 0 where "00" is 100).
std::optional<ScoreMarking> ScoreMarkingFor(const LayoutRecord& layout, int tenths);

// The marks of the card on a sheet of the layout's column count (item 1).
// A score the layout cannot write, and a digit whose value has no position
// in its field, are left blank.
Sheet MarkScoreCard(const LayoutRecord& layout, const ScoreCardContent& card);

}  // namespace tallyo::cardgen
