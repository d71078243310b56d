// The marks of the sheet just read, as decoders see them: four questions
// about runs of cells (columns and lines 1-based, as the layouts number
// them). The program answers them from the driver's column buffer; tests
// answer them from a set of marked cells (tests/support/cell_sheet.h).
#pragma once

#include "core/layout_item.h"

namespace tallyo {

class SheetMarks {
 public:
  virtual ~SheetMarks() = default;

  // `count` cells of one column from (column, line), `step` lines apart: the
  // 0-based index of the only marked cell, -1 when none is marked, -2 when
  // several are.
  virtual int PosLin(int column, int line, int count, int step) = 0;
  // The same along one line, `step` columns apart.
  virtual int PosCol(int column, int line, int count, int step) = 0;
  // `count` cells of one column, `step` lines apart: bit i set when cell i is
  // marked (cells past the 32nd are not reported).
  virtual int SumLin(int column, int line, int count, int step) = 0;
  // The same along one line, `step` columns apart.
  virtual int SumCol(int column, int line, int count, int step) = 0;

  // Decoders name each field by its first layout item (its start column)
  // before they read its cells, so that an implementation which records the
  // cells asked about can tell the fields apart and label them from the
  // kind's item table. Reading marks ignores it.
  virtual void NoteField(LayoutItem /*first_item*/) {}
};

// The driver's column buffer, filled by the last OmrRead.
SheetMarks& DriverSheetMarks();

}  // namespace tallyo
