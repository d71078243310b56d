// A sheet of marked cells that also records the fields a decoder names: for
// each name, the first cell asked about after it. A decoder that names
// every field before it reads the field's cells lets such a recorder tell
// which cells belong to which field.
#pragma once

#include <vector>

#include "support/cell_sheet.h"

namespace tallyo::testing {

class FieldRecorder : public CellSheet {
 public:
  struct Field {
    int item, column, line;  // the field's first item and first cell asked about
    bool operator==(const Field&) const = default;
  };

  void NoteField(LayoutItem first_item) override { fields.push_back({first_item.number, 0, 0}); }
  int PosLin(int column, int line, int count, int step) override {
    Note(column, line);
    return CellSheet::PosLin(column, line, count, step);
  }
  int PosCol(int column, int line, int count, int step) override {
    Note(column, line);
    return CellSheet::PosCol(column, line, count, step);
  }
  int SumLin(int column, int line, int count, int step) override {
    Note(column, line);
    return CellSheet::SumLin(column, line, count, step);
  }
  int SumCol(int column, int line, int count, int step) override {
    Note(column, line);
    return CellSheet::SumCol(column, line, count, step);
  }

  std::vector<Field> fields;
  bool unnamed_reads = false;  // cells asked about before any field was named

 private:
  void Note(int column, int line) {
    if (fields.empty()) {
      unnamed_reads = true;
    } else if (fields.back().column == 0) {
      fields.back().column = column;
      fields.back().line = line;
    }
  }
};

}  // namespace tallyo::testing
