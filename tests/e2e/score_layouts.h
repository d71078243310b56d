// Score layouts beside the demo's, for the tests that read generated score
// cards.
#pragma once

#include <utility>

#include "core/layout_items.h"
#include "core/layout_record.h"

namespace tallyo::testing {

// Timing marks at the top and everything written along lines: a two-digit
// department, a one-digit class of 12 positions, a number group of 9 marks,
// ten students four lines apart in two blocks, 100 written "00" and 0 on a
// single 0.
inline LayoutRecord AcrossScoreLayout() {
  namespace items = score_items;
  LayoutRecord layout;
  const uint8_t settings[8] = {1, 1, 1, 1, 0, 1, 1, 0};
  for (int i = 0; i < 8; ++i) layout.bytes[static_cast<size_t>(i)] = settings[i];
  const items::ScoreBlockItems& first = items::kScoreBlocks[0];
  const items::ScoreBlockItems& second = items::kScoreBlocks[1];
  const std::pair<LayoutItem, int> values[] = {
      {kCardColumnsItem, 60},
      {items::kDepartment.column, 60},
      {items::kDepartment.line, 2},
      {items::kGrade.column, 60},
      {items::kGrade.line, 1},
      {items::kClass.column, 60},
      {items::kClass.line, 6},
      {items::kClassDigits, 1},
      {items::kClassFirstDigitMarks, 12},
      {items::kSubject.column, 60},
      {items::kSubject.line, 4},
      {items::kSubjectFirstDigitMarks, 10},
      {items::kNumberGroup.column, 60},
      {items::kNumberGroup.line, 7},
      {items::kNumberGroupMarks, 9},
      {items::kStudentsPerCard, 10},
      {items::kStudentLineMove, 4},
      {first.integer.column, 40},
      {first.integer.line, 10},
      {first.students, 5},
      {first.decimal.column, 28},
      {first.decimal.line, 10},
      {first.hundred.column, 17},
      {first.hundred.line, 10},
      {second.integer.column, 40},
      {second.integer.line, 30},
      {second.students, 5},
      {second.decimal.column, 28},
      {second.decimal.line, 30},
      {second.hundred.column, 17},
      {second.hundred.line, 30},
  };
  for (const auto& [item, value] : values) layout.SetItem(item, value);
  return layout;
}

}  // namespace tallyo::testing
