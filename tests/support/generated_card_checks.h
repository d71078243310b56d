// What the decoders must read from a card the card generator wrote, field
// by field, for the tests that send generated cards through the reader
// simulator and the driver: every fault the generator put on the card is
// expected where the decoder meets it.
#pragma once

#include "answerkey/answer_key_card_decoder.h"
#include "core/layout_record.h"
#include "scores/score_card_reading.h"
#include "student/student_card_decoder.h"
#include "tools/cardgen/answer_key_card.h"
#include "tools/cardgen/score_card.h"
#include "tools/cardgen/student_card.h"

namespace tallyo::testing {

// A student card decoded with "서답형 앞쪽만 공백시 0" off; `school_kind` 1
// reads the department.
void ExpectStudentCardAsWritten(const LayoutRecord& layout, const cardgen::StudentCardContent& card,
                                const DecodedStudentCard& decoded, int school_kind);

// An answer-key sheet read for department `department` of the screen.
void ExpectAnswerKeyCardAsWritten(const LayoutRecord& layout,
                                  const cardgen::AnswerKeyCardContent& card,
                                  const AnswerKeySheetReading& reading, int school_kind,
                                  int department);

void ExpectScoreCardAsWritten(const LayoutRecord& layout, const cardgen::ScoreCardContent& card,
                              const ScoreCardReading& read, int school_kind);

}  // namespace tallyo::testing
