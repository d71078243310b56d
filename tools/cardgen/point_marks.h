// Choosing point marks for a number of points: a part written as point marks
// (whole points, tenths) is worth the sum of its marked marks, or, where the
// layout allows one mark per part, what its one mark is worth.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tallyo::cardgen {

// What each mark of the two parts is worth, in tenths; an empty part has no
// marks on the card.
struct PointMarkValues {
  std::vector<int> integer;
  std::vector<int> decimal;
  bool summed = false;  // several marks of a part add up
};

// Every choice of marks of one part (bit m for mark m) with what it is
// worth: any subset where marks add up, else no mark or a single one.
std::vector<std::pair<uint64_t, int>> PointMarkChoices(const std::vector<int>& values, bool summed);

// Marks (integer part, decimal part; bit m for mark m) worth `tenths` in
// all, with the decimal part worth at most `most_decimal`. Nothing when no
// choice of marks gives that.
std::optional<std::pair<uint64_t, uint64_t>> PointMarksFor(const PointMarkValues& values,
                                                           int tenths, int most_decimal);

}  // namespace tallyo::cardgen
