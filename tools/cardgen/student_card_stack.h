// A stack of random but reproducible student cards for the reader
// simulator: one seed always gives the same cards.
#pragma once

#include <cstdint>
#include <vector>

#include "core/layout_record.h"
#include "tools/cardgen/student_card.h"

namespace tallyo::cardgen {

// The one deliberate fault of a card, and what reading it leads to.
enum class CardFault {
  kNone,
  kBlankClassDigit,    // class units digit blank: class text "xB"
  kTwoMarksNumber,     // number units digit marked twice: number text "x*"
  kBlankScoreTens,     // written-answer score tens digit blank: faulty score
  kBlankSubject,       // subject code left blank: subject text "BB"
  kAbsentWithAnswers,  // absence marked and questions answered as well
  kTwoPointMarks,      // a per-question integer part marked twice (one mark allowed)
  kSeveralOptions,     // questions with two options and a blank one among them
  kStrayMark,          // a mark outside every field: no effect on the card
};

struct GeneratedCard {
  StudentCardContent content;
  CardFault fault = CardFault::kNone;
};

struct StackOptions {
  int count = 100;
  uint64_t seed = 1;
  double fault_fraction = 0.1;  // share of cards with a fault, 0..1
  int grade = 1;
  int department = 1;
  int subject = 1;
  // Card i is student 1 + i % students_per_class of class 1 + i /
  // students_per_class; after class 30 the classes start again at 1, so
  // keys repeat only in stacks longer than 30 * students_per_class.
  int students_per_class = 30;
};

// Faults come only where the layout has the field they need (a subject
// code, a written-answer score, per-question scores with one mark each,
// absence marks).
std::vector<GeneratedCard> GenerateStudentCardStack(const LayoutRecord& layout,
                                                    const StackOptions& options);

}  // namespace tallyo::cardgen
