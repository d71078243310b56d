// The per-class summary every reading screen keeps beside its card grid: the
// classes met so far in the order of their first card, each with the number
// of its cards on screen.
#pragma once

#include <array>
#include <span>

namespace tallyo {

struct ClassCount {
  int class_no = 0;
  int count = 0;
};

// Which summary column a card touched; column 0 when it touched none.
struct ClassSummaryChange {
  int column = 0;  // 1-based
  bool added = false;
};

class ClassSummary {
 public:
  std::span<const ClassCount> Classes() const {
    return {classes_.data(), static_cast<size_t>(size_)};
  }
  int Size() const { return size_; }

  void Clear() { size_ = 0; }
  // A card of the class arrived: its count grows, and a class not met
  // before gets the next column.
  ClassSummaryChange Add(int class_no);
  // A card of the class left: its count drops, and the class keeps its
  // column even at 0. A class not in the summary changes nothing.
  ClassSummaryChange Remove(int class_no);

 private:
  int ColumnOf(int class_no) const;

  // Room for every two-digit class a card can carry.
  std::array<ClassCount, 100> classes_{};
  int size_ = 0;
};

}  // namespace tallyo
