/*
 * Answers the four mark questions by forwarding each call, with the same arguments, to the
 * driver's functions. A single static instance serves every decoder, and NoteField keeps its empty
 * default.
 */
#include "core/sheet_marks.h"

#include "varnel.h"

namespace tallyo {
namespace {

class DriverMarks final : public SheetMarks {
 public:
  int PosLin(int column, int line, int count, int step) override {
    return OmrPosLin(column, line, count, step);
  }
  int PosCol(int column, int line, int count, int step) override {
    return OmrPosCol(column, line, count, step);
  }
  int SumLin(int column, int line, int count, int step) override {
    return OmrSumLin(column, line, count, step);
  }
  int SumCol(int column, int line, int count, int step) override {
    return OmrSumCol(column, line, count, step);
  }
};

}  // namespace

SheetMarks& DriverSheetMarks() {
  static DriverMarks marks;
  return marks;
}

}  // namespace tallyo
