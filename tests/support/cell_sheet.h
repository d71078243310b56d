// A sheet given as the set of its marked cells, answering the decoders' mark
// questions exactly as the driver does over its column buffer (140 columns x
// 48 lines, 1-based), so decoders can be tested on exact marks without a
// reader.
#pragma once

#include <array>
#include <cstdint>

#include "core/sheet_marks.h"

namespace tallyo::testing {

class CellSheet : public SheetMarks {
 public:
  static constexpr int kColumns = 140;
  static constexpr int kLines = 48;

  // Marks a cell; cells off the sheet are left out.
  void Mark(int column, int line);
  // Clears every mark and the question count.
  void Clear();
  bool IsMarked(int column, int line) const;
  // Mark questions answered since the last Clear.
  int QuestionCount() const { return questions_; }

  int PosLin(int column, int line, int count, int step) override;
  int PosCol(int column, int line, int count, int step) override;
  int SumLin(int column, int line, int count, int step) override;
  int SumCol(int column, int line, int count, int step) override;

 private:
  int Position(int column, int line, int count, int column_step, int line_step);
  int Sum(int column, int line, int count, int column_step, int line_step);

  std::array<std::array<uint8_t, kLines>, kColumns> cells_{};
  int questions_ = 0;
};

}  // namespace tallyo::testing
