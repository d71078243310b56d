// What a student wrote on an answer card, and the faults put on it on purpose.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/absence.h"
#include "core/card_limits.h"
#include "tools/cardgen/sheet_writer.h"

namespace tallyo::cardgen {

// The fields of a student card written as digits of mark positions.
enum class DigitField {
  kGrade,
  kDepartment,
  kSubject,
  kClass,
  kNumber,
  kWrittenScore,
  kOtherScore
};

// A digit written wrongly. `digit` counts the field's digits in reading
// order from 0 (scores: 0 tens, 1 units, 2 tenths; a one-digit class or
// department has only digit 0).
struct DigitFault {
  enum class Kind { kBlank, kTwoMarks };
  DigitField field = DigitField::kClass;
  int digit = 0;
  Kind kind = Kind::kBlank;
};

struct StudentCardContent {
  int grade = 1;       // 1..3
  int department = 1;  // one-mark form: 1..positions; two-digit form: 0..99
  int subject = 1;     // 0..99
  int class_number = 1;
  int number = 1;  // 0..99
  // kNoAbsence, or the absence kind of one of the layout's absence marks.
  int absence = kNoAbsence;
  // Answer sets of questions 1..60: bit k-1 marks option k.
  std::array<int, kMostQuestions> answers{};
  // Written-answer and other scores in tenths of a point (0..999); -1
  // leaves the field without any mark.
  int written_score = -1;
  int other_score = -1;
  // Per-question written-answer scores of questions 1..20 as point marks:
  // bit m marks point mark m (0-based) of the integer or decimal part.
  std::array<uint64_t, kMostWrittenQuestions> integer_point_marks{};
  std::array<uint64_t, kMostWrittenQuestions> decimal_point_marks{};

  std::vector<DigitFault> digit_faults;
  // Marks outside every field.
  std::vector<CellPosition> stray_marks;
};

}  // namespace tallyo::cardgen
