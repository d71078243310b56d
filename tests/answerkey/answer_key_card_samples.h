// Answer-key cards for the list and file tests.
#pragma once

#include <initializer_list>

#include "answerkey/answer_key_card.h"

namespace tallyo::testing {

// Subject `subject` whose questions 1.. have the given answer sets, every
// answered one worth `points` tenths.
inline AnswerKeyCard SampleAnswerKeyCard(int subject, std::initializer_list<int> answers,
                                         int points = 20) {
  AnswerKeyCard card;
  card.grade = 2;
  card.departments = 1;
  card.subject = subject;
  int q = 0;
  for (int answer_set : answers) {
    card.answers[q] = answer_set;
    card.points[q] = answer_set != 0 ? points : 0;
    ++q;
  }
  return card;
}

}  // namespace tallyo::testing
