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
  kDuplicateKey,       // the class and number of the card before it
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
  // students_per_class; after the highest class the layout can mark (see
  // HighestMarkableClass) the classes start again at 1, so keys repeat only
  // in stacks longer than that many classes of students_per_class.
  int students_per_class = 30;
};

// The highest class (at most 30) whose digits the layout's class field can
// hold: "[반] 첫째자리 마크갯수" 3 with two digits allows 29.
int HighestMarkableClass(const LayoutRecord& layout);

// Faults come only where the layout has the field they need (a subject
// code, a written-answer score, per-question scores with one mark each,
// absence marks).
std::vector<GeneratedCard> GenerateStudentCardStack(const LayoutRecord& layout,
                                                    const StackOptions& options);

}  // namespace tallyo::cardgen
