// What a teacher wrote on an answer-key card, and the faults put on it on
// purpose.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/cardgen/sheet_writer.h"

namespace tallyo::cardgen {

// The fields of an answer-key card written as digits of mark positions.
enum class AnswerKeyDigitField {
  kGrade,
  kDepartment,
  kSubject,
  kWrittenFullMarks,
  kOtherFullMarks
};

// A digit written wrongly. `digit` counts the field's digits in reading
// order from 0 (full marks: 0 tens, 1 units, 2 tenths).
struct AnswerKeyDigitFault {
  AnswerKeyDigitField field = AnswerKeyDigitField::kSubject;
  int digit = 0;
  DigitMark how = DigitMark::kBlank;
};

struct AnswerKeyCardContent {
  int grade = 1;  // 1..3
  // Two-digit department form: the code 0..99; one mark per department: the
  // marked departments, bit k-1 for department k.
  int department = 1;
  int subject = 1;  // 0..99
  // Full marks in tenths (0..999); -1 leaves the field without any mark.
  int written_full_marks = -1;
  int other_full_marks = -1;
  // Questions 1..60: the correct options (bit k-1 for option k), the 'OR'
  // mark and the point marks of the integer and decimal parts (bit m for
  // point mark m); a question without point marks takes the points of the
  // one before it.
  std::array<int, 60> answers{};
  std::array<bool, 60> or_marks{};
  std::array<uint64_t, 60> integer_point_marks{};
  std::array<uint64_t, 60> decimal_point_marks{};
  // Written items 1..20: their point marks, bit m for point mark m counted
  // over the item's rows.
  std::array<uint64_t, 20> written_integer_marks{};
  std::array<uint64_t, 20> written_decimal_marks{};

  std::vector<AnswerKeyDigitFault> digit_faults;
};

}  // namespace tallyo::cardgen
