// The picture of a card layout beside its settings table: which cells of the
// reader's grid each field of the layout covers. It is drawn from the kind's
// own reading walk run over a sheet without marks, so it shows exactly the
// cells the decoder reads and never a second copy of the layout rules.
#pragma once

#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_record.h"
#include "core/sheet_marks.h"

namespace tallyo {

// A cell of the reader's grid, 1-based like the layouts number them.
struct PictureCell {
  int column = 0;
  int line = 0;

  friend bool operator==(const PictureCell&, const PictureCell&) = default;
  friend auto operator<=>(const PictureCell&, const PictureCell&) = default;
};

// One field as the reading walk names it: its first item, that item's label
// in the kind's table and the cells asked about, in the order asked. The
// walk asks about runs of cells (a digit's positions, a question's options,
// a row of point marks); `runs` holds their lengths, so cell i of a run is
// position i of that digit or question.
struct PictureField {
  LayoutItem first_item{0};
  std::string label;  // CP949, "" when the item has no row in the table
  std::vector<PictureCell> cells;
  std::vector<int> runs;  // adds up to cells.size()
};

// A sheet without marks that notes which cells a reading walk asks about,
// field by field. Cells asked about before any field is named go to a field
// with item 0, so none is lost.
class LayoutWalkRecorder : public SheetMarks {
 public:
  int PosLin(int column, int line, int count, int step) override;
  int PosCol(int column, int line, int count, int step) override;
  int SumLin(int column, int line, int count, int step) override;
  int SumCol(int column, int line, int count, int step) override;
  void NoteField(LayoutItem first_item) override;

  const std::vector<PictureField>& fields() const { return fields_; }

 private:
  void Note(int column, int line, int count, int column_step, int line_step);

  std::vector<PictureField> fields_;
};

// The fields of `layout` for card kind `kind`, as its reading screen reads
// them (counts lowered as the screen lowers them, every optional field
// read). Labels come from the kind's item table.
std::vector<PictureField> LayoutPictureOf(CardKindId kind, const LayoutRecord& layout);

}  // namespace tallyo
