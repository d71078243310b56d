// What a teacher wrote on a score card, and the faults put on it on purpose.
#pragma once

#include <array>
#include <vector>

#include "tools/cardgen/sheet_writer.h"

namespace tallyo::cardgen {

constexpr int kScoreCardSlots = 75;

// The fields of a score card written as digits of mark positions.
enum class ScoreDigitField { kGrade, kDepartment, kSubject, kClass, kNumberGroup, kScore };

// A digit written wrongly. `digit` counts the field's digits in reading
// order from 0 (a score: 0 tens, 1 units, 2 tenths; a one-digit class or
// department has only digit 0); `slot` (1..75) names the student of a score.
struct ScoreDigitFault {
  ScoreDigitField field = ScoreDigitField::kClass;
  int digit = 0;
  int slot = 0;
  DigitMark marking = DigitMark::kBlank;
};

struct ScoreCardContent {
  int grade = 1;       // 1..3
  int department = 1;  // one-mark form: 1..positions; two-digit form: 0..99
  int subject = 1;     // 0..99
  int class_number = 1;
  int number_group = 0;
  // Scores in tenths of a point (0..1000) of slots 1..75; -1 leaves the
  // slot without any mark.
  std::array<int, kScoreCardSlots> scores = [] {
    std::array<int, kScoreCardSlots> blank{};
    blank.fill(-1);
    return blank;
  }();
  std::vector<ScoreDigitFault> digit_faults;
};

}  // namespace tallyo::cardgen
