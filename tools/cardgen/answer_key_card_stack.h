// A stack of random but reproducible answer-key cards for the reader
// simulator: one seed always gives the same cards.
#pragma once

#include <cstdint>
#include <vector>

#include "core/layout_record.h"
#include "tools/cardgen/answer_key_card.h"

namespace tallyo::cardgen {

// The one deliberate fault of a card, and what reading it leads to.
enum class AnswerKeyFault {
  kNone,
  kMissingFirstPoints,  // the first answered question has no point marks: refused
  kTwoPointMarks,       // two integer point marks where one is allowed: refused
  kDecimalAboveNine,    // decimal point marks worth more than .9: refused
  kBlankSubjectDigit,   // the subject's units digit blank: the subject is typed
  kOtherGrade,          // another grade marked: the grade question
  kTwoMarksFullMarks,   // a written full marks digit marked twice: the full marks are typed
  kDuplicateSubject,    // the subject of the card before it
};

struct GeneratedAnswerKeyCard {
  AnswerKeyCardContent content;
  AnswerKeyFault fault = AnswerKeyFault::kNone;
};

struct AnswerKeyStackOptions {
  int count = 20;
  uint64_t seed = 1;
  double fault_fraction = 0.2;  // share of cards with a fault, 0..1
  int grade = 1;
  // The department the cards are for: marked as its code, or as its mark
  // beside marks of a few other departments.
  int department = 1;
  // Card i is for subject 1 + (first_subject - 1 + i) % 99.
  int first_subject = 1;
};

// Faults come only where the layout has what they need (point marks of
// their kind, a written full marks field).
std::vector<GeneratedAnswerKeyCard> GenerateAnswerKeyCardStack(
    const LayoutRecord& layout, const AnswerKeyStackOptions& options);

}  // namespace tallyo::cardgen
