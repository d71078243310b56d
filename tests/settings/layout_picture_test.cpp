/*
 * Checks that LayoutPictureOf, which turns a layout into fields of cells, agrees with the cells
 * the student and answer-key readers actually ask a sheet about. CellsAskedSheet files each
 * queried cell under the item number last passed to NoteField, and CellsOf groups the picture the
 * same way, so the two maps compare directly. MarkAllBut then marks every cell the picture omits,
 * and Describe turns two decodes into strings that must match. The picture is taken before
 * ClampForReading and the reading after it, so equality also requires that clamping the demo
 * layouts leaves the read cells alone.
 */
#include "settings/layout_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "answerkey/answer_key_card_decoder.h"
#include "core/layout_items.h"
#include "core/reading_layout.h"
#include "student/student_card_decoder.h"
#include "support/cell_sheet.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

using testing::CellSheet;
using CellsByField = std::map<int, std::set<PictureCell>>;

// A sheet that notes, under the item last named, every cell its mark
// questions look at, the way the test sheet walks them.
class CellsAskedSheet : public CellSheet {
 public:
  // Cells queried from now on are filed under this item's number; before the first call field_ is
  // 0, and the tests check that key never appears.
  void NoteField(LayoutItem first_item) override { field_ = first_item.number; }
  int PosLin(int column, int line, int count, int step) override {
    for (int i = 0; i < count; ++i) cells[field_].insert({column, line + i * step});
    return CellSheet::PosLin(column, line, count, step);
  }
  int PosCol(int column, int line, int count, int step) override {
    for (int i = 0; i < count; ++i) cells[field_].insert({column + i * step, line});
    return CellSheet::PosCol(column, line, count, step);
  }
  // Only the first 32 cells of a longer run are noted, so a picture field for such a run compares
  // equal only if it also stops at 32 cells.
  int SumLin(int column, int line, int count, int step) override {
    for (int i = 0; i < count && i < 32; ++i) cells[field_].insert({column, line + i * step});
    return CellSheet::SumLin(column, line, count, step);
  }
  // Line-wise twin of SumLin, with the same 32-cell limit.
  int SumCol(int column, int line, int count, int step) override {
    for (int i = 0; i < count && i < 32; ++i) cells[field_].insert({column + i * step, line});
    return CellSheet::SumCol(column, line, count, step);
  }

  // A set per item, so a cell queried twice for one field counts once, as in the sets built by
  // CellsOf.
  CellsByField cells;

 private:
  int field_ = 0;
};

// Groups picture cells by each field's first item number; fields sharing a first item merge into
// one set, the way the asked-cell map would hold them.
CellsByField CellsOf(const std::vector<PictureField>& fields) {
  CellsByField cells;
  for (const PictureField& field : fields) {
    cells[field.first_item.number].insert(field.cells.begin(), field.cells.end());
  }
  return cells;
}

// Every cell of the reader's buffer that the picture leaves out.
void MarkAllBut(const std::vector<PictureField>& fields, CellSheet& sheet) {
  // Union of every field's cells, whatever their item, since any cell the picture shows must stay
  // unmarked.
  std::set<PictureCell> shown;
  for (const PictureField& field : fields) shown.insert(field.cells.begin(), field.cells.end());
  // Columns and lines run from 1 up to the sheet's limits inclusive, so every cell outside the
  // picture that the reader could ask about gets marked.
  for (int column = 1; column <= CellSheet::kColumns; ++column) {
    for (int line = 1; line <= CellSheet::kLines; ++line) {
      if (!shown.contains({column, line})) sheet.Mark(column, line);
    }
  }
}

// One selection shared by every decode below, so the blank and outside-marked reads differ only in
// their marks.
const CardSelection kSelection = {2, 1, 9, "1"};

DecodedStudentCard DecodeStudent(SheetMarks& marks, const LayoutRecord& layout) {
  return DecodeStudentCard(marks, layout, kSelection, 1, false, StudentReadingOptions{});
}

// Turns a decoded card into one string so a single EXPECT_EQ compares two decodes and prints both
// on failure; the text fields come first, then each answer and score part after a comma.
std::string Describe(const DecodedStudentCard& card) {
  std::string text = std::to_string(card.absence) + card.grade_text + card.department_text +
                     card.subject_text + card.class_text + card.number_text + card.written.text +
                     card.other.text;
  for (int answer : card.answers) text += "," + std::to_string(answer);
  for (int part : card.integer_parts) text += "," + std::to_string(part);
  for (int part : card.decimal_parts) text += "," + std::to_string(part);
  return text;
}

// The answer-key reading turned into a string the same way: its texts first, then its six number
// lists in a fixed order.
std::string Describe(const AnswerKeySheetReading& reading) {
  std::string text = reading.department_text + reading.grade_text + reading.subject_text +
                     reading.other_full_marks_text + reading.written_full_marks_text;
  for (const auto* values :
       {&reading.answers, &reading.integer_parts, &reading.decimal_parts, &reading.or_marks}) {
    for (int value : *values) text += "," + std::to_string(value);
  }
  for (const auto* values : {&reading.written_integer_parts, &reading.written_decimal_parts}) {
    for (int value : *values) text += "," + std::to_string(value);
  }
  return text;
}

// The picture shows, field by field, the cells the student decoder asks
// about, and no cell it leaves out changes what the decoder reads.
TEST(LayoutPicture, StudentDemoLayoutShowsTheCellsTheDecoderReads) {
  LayoutRecord layout = DemoStudentLayout();
  const std::vector<PictureField> picture = LayoutPictureOf(CardKindId::kStudent, layout);
  ClampForReading(layout, CardKindId::kStudent);

  CellsAskedSheet asked;
  // Decoding fills asked.cells as a side effect; the decoded card itself is not used.
  DecodeStudent(asked, layout);
  EXPECT_EQ(CellsOf(picture), asked.cells);
  EXPECT_FALSE(asked.cells.contains(0)) << "cells read before any field was named";

  CellSheet blank;
  CellSheet outside;
  MarkAllBut(picture, outside);
  // If any cell outside the picture changed the result, the sheet marked everywhere else would
  // decode differently from the blank one.
  EXPECT_EQ(Describe(DecodeStudent(outside, layout)), Describe(DecodeStudent(blank, layout)));

  // Absence marks, grade, department, subject, class, number, three answer
  // blocks, two scores with tenths and the integer and decimal point marks.
  EXPECT_EQ(picture.size(), 5u + 5u + 3u + 4u + 2u);
  // Item numbers start at 1, so item n's label sits at index n - 1 of the item table.
  for (const PictureField& field : picture) {
    EXPECT_EQ(field.label, kStudentLayoutItems[field.first_item.number - 1].label);
  }
}

TEST(LayoutPicture, AnswerKeyDemoLayoutShowsTheCellsTheReadingAsksAbout) {
  LayoutRecord layout = DemoAnswerKeyLayout();
  const std::vector<PictureField> picture = LayoutPictureOf(CardKindId::kAnswerKey, layout);
  ClampForReading(layout, CardKindId::kAnswerKey);

  CellsAskedSheet asked;
  ReadAnswerKeySheet(asked, layout, kSelection, 1, false);
  EXPECT_EQ(CellsOf(picture), asked.cells);
  EXPECT_FALSE(asked.cells.contains(0)) << "cells read before any field was named";

  CellSheet blank;
  CellSheet outside;
  MarkAllBut(picture, outside);
  EXPECT_EQ(Describe(ReadAnswerKeySheet(outside, layout, kSelection, 1, false)),
            Describe(ReadAnswerKeySheet(blank, layout, kSelection, 1, false)));
  for (const PictureField& field : picture) {
    EXPECT_EQ(field.label, kAnswerKeyLayoutItems[field.first_item.number - 1].label);
  }
}

// A changed item moves its field and only its field; a field switched off
// (start column 0) leaves the picture.
TEST(LayoutPicture, FollowsAChangedItem) {
  LayoutRecord layout = DemoStudentLayout();
  const CellsByField before = CellsOf(LayoutPictureOf(CardKindId::kStudent, layout));
  // The grade field's column item; moving it one column right should shift every grade cell by
  // exactly one column and keep their count.
  const LayoutItem grade = student_items::kGrade.column;
  layout.SetItem(grade, layout.Item(grade) + 1);
  CellsByField after = CellsOf(LayoutPictureOf(CardKindId::kStudent, layout));
  // Checked first because after[] below would otherwise insert an empty set and fail less clearly.
  ASSERT_TRUE(after.contains(grade.number));
  EXPECT_EQ(after[grade.number].size(), before.at(grade.number).size());
  for (const PictureCell& cell : before.at(grade.number)) {
    EXPECT_TRUE(after[grade.number].contains({cell.column + 1, cell.line}));
  }
  // Every other item's cells must be unchanged; after[item] yields an empty set for an item that
  // vanished, which then fails the comparison.
  for (const auto& [item, cells] : before) {
    if (item != grade.number) {
      EXPECT_EQ(after[item], cells) << "item " << item;
    }
  }

  // A start column of 0 switches the subject field off, so its item number must leave the grouped
  // picture.
  layout.SetItem(student_items::kSubject.column, 0);
  EXPECT_FALSE(CellsOf(LayoutPictureOf(CardKindId::kStudent, layout))
                   .contains(student_items::kSubject.column.number));
}

// Score cards have no reading walk yet; their picture is empty, not wrong.
TEST(LayoutPicture, ScoreCardPictureIsEmptyForNow) {
  EXPECT_TRUE(LayoutPictureOf(CardKindId::kScore, DemoScoreLayout()).empty());
}

}  // namespace
}  // namespace tallyo
