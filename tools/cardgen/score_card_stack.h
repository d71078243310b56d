// A stack of random but reproducible score cards for the reader simulator:
// the classes one after the other, each on the cards of its number groups.
#pragma once

#include <cstdint>
#include <vector>

#include "core/layout_record.h"
#include "tools/cardgen/score_card.h"

namespace tallyo::cardgen {

// The one deliberate fault of a card, and what reading it leads to.
enum class ScoreCardFault {
  kNone,
  kBlankScoreUnits,    // a two-digit score without its units digit: faulty marks ("8 ")
  kTwoMarksScore,      // a score's units digit marked twice: faulty marks ("8*")
  kBlankClassDigit,    // the class's last digit blank: class text "xB"
  kClassOutOfRange,    // class 0, outside 1..30
  kNumberGroupBeyond,  // a number group whose first student lies beyond 75
  kDuplicateCard,      // the class and number group of the card before it
};

struct GeneratedScoreCard {
  ScoreCardContent content;
  ScoreCardFault fault = ScoreCardFault::kNone;
  int faulty_slot = 0;     // the slot of a score fault
  int intended_class = 0;  // the class the card belongs to, whatever is marked
};

struct ScoreStackOptions {
  int count = 20;
  uint64_t seed = 1;
  double fault_fraction = 0.1;  // share of cards with a fault, 0..1
  int grade = 1;
  int department = 1;
  int subject = 1;
  // Students of every class: a class takes the cards of the number groups
  // its students need, and slots beyond its last student stay blank.
  int students_per_class = 30;
};

// A number group beyond 75 comes only where the layout's number group marks
// reach that far.
std::vector<GeneratedScoreCard> GenerateScoreCardStack(const LayoutRecord& layout,
                                                       const ScoreStackOptions& options);

}  // namespace tallyo::cardgen
