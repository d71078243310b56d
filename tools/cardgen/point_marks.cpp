/*
 * Finds which marks of a card's integer and decimal parts add up to a score in tenths.
 * PointMarkChoices lists every choice of marks of one part with its worth. PointMarksFor pairs the
 * two lists and returns the first pair that meets the total and the decimal limit.
 */
#include "tools/cardgen/point_marks.h"

#include <algorithm>

namespace tallyo::cardgen {

std::vector<std::pair<uint64_t, int>> PointMarkChoices(const std::vector<int>& values,
                                                       bool summed) {
  std::vector<std::pair<uint64_t, int>> choices = {{0, 0}};
  // At most 16 marks are used, so the summed form lists at most 65536 choices.
  const int marks = static_cast<int>(std::min<size_t>(values.size(), 16));
  if (!summed) {
    for (int m = 0; m < marks; ++m) choices.push_back({uint64_t{1} << m, values[m]});
    return choices;
  }
  // Each bit pattern from 1 up to 2^marks − 1 is one subset. With values {1, 2, 5}, bits 5 means
  // marks 0 and 2, worth 6.
  for (uint64_t bits = 1; bits < (uint64_t{1} << marks); ++bits) {
    int value = 0;
    for (int m = 0; m < marks; ++m) {
      if (bits & (uint64_t{1} << m)) value += values[m];
    }
    choices.push_back({bits, value});
  }
  return choices;
}

std::optional<std::pair<uint64_t, uint64_t>> PointMarksFor(const PointMarkValues& values,
                                                           int tenths, int most_decimal) {
  const auto integer_choices = PointMarkChoices(values.integer, values.summed);
  const auto decimal_choices = PointMarkChoices(values.decimal, values.summed);
  for (const auto& [integer_marks, integer_value] : integer_choices) {
    for (const auto& [decimal_marks, decimal_value] : decimal_choices) {
      // The pairs are tried in list order, and a part's no-mark choice comes first, so a total
      // reached with fewer low marks wins.
      if (decimal_value <= most_decimal && integer_value + decimal_value == tenths) {
        return std::pair{integer_marks, decimal_marks};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tallyo::cardgen
