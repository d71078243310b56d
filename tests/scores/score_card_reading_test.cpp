// Reading a score card's marks through the score layout, on sheets marked by hand.
#include "scores/score_card_reading.h"

#include <gtest/gtest.h>

#include "core/layout_items.h"
#include "support/cell_sheet.h"

namespace tallyo {
namespace {

using testing::CellSheet;

namespace items = score_items;

// Settings bytes of the score layout as the tests name them.
constexpr int kTimingMark = 1;
constexpr int kIdentityDirection = 2;
constexpr int kScoreDirection = 5;
constexpr int kCardKind = 0;

const items::ScoreBlockItems& kBlock1 = items::kScoreBlocks[0];
const items::ScoreBlockItems& kBlock2 = items::kScoreBlocks[1];

// A card read with the timing marks below it and every field along its
// column: a digit's value r sits r lines above line 12 (line 12 - r), and a
// field's next digit is one column to the right.
class ScoreCardReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Items({{items::kGrade.column, 2}, {items::kGrade.line, 12}});
    Items({{items::kSubject.column, 5},
           {items::kSubject.line, 12},
           {items::kSubjectFirstDigitMarks, 10}});
    Items({{items::kClass.column, 8},
           {items::kClass.line, 12},
           {items::kClassDigits, 2},
           {items::kClassFirstDigitMarks, 3}});
    Items({{items::kNumberGroup.column, 11},
           {items::kNumberGroup.line, 12},
           {items::kNumberGroupMarks, 9}});
    // 6 students, 4 columns apart.
    Items({{items::kStudentsPerCard, 6}, {items::kStudentColumnMove, 4}});
    Items({{kBlock1.integer.column, 14},
           {kBlock1.integer.line, 12},
           {kBlock1.students, 4},
           {kBlock1.decimal.column, 16},
           {kBlock1.decimal.line, 12},
           {kBlock1.hundred.column, 17},
           {kBlock1.hundred.line, 12}});
    Items({{kBlock2.integer.column, 40},
           {kBlock2.integer.line, 12},
           {kBlock2.students, 3},
           {kBlock2.decimal.column, 42},
           {kBlock2.decimal.line, 12},
           {kBlock2.hundred.column, 43},
           {kBlock2.hundred.line, 12}});
  }

  void Items(std::initializer_list<std::pair<LayoutItem, int>> values) {
    for (auto [item, value] : values) layout.SetItem(item, value);
  }
  // The digit `value` of a field read along column `column` from line 12.
  void Digit(int column, int value) { sheet.Mark(column, 12 - value); }
  void SetMark(int column, int line) { sheet.Mark(column, line); }
  void ClearMarks() { sheet.Clear(); }

  ScoreCardReading Read(int school_kind = 0, bool force_department_one = false) {
    return ReadScoreCard(sheet, layout, selection, school_kind, force_department_one);
  }

  CellSheet sheet;
  LayoutRecord layout;
  CardSelection selection{2, 1, 9, "1"};
};

std::string Slot(const ScoreCardReading& card, int n) {
  const ScoreSlotMarks& slot = card.slot_marks[static_cast<size_t>(n - 1)];
  return std::string(slot.integer.begin(), slot.integer.end()) + "." + slot.decimal +
         (slot.hundred ? "H" : "");
}

TEST_F(ScoreCardReadingTest, ReadsHeaderAndEveryStudentsMarks) {
  Digit(2, 1);  // grade 2
  Digit(5, 0);  // subject 09
  Digit(6, 9);
  Digit(8, 0);  // class 03
  Digit(9, 3);
  Digit(11, 1);  // number group 1
  // Block 1, students 4 columns apart: 85.5, nothing, 35 with the hundred
  // mark, a blank tens digit and 7.
  Digit(14, 8), Digit(15, 5), Digit(16, 5);
  Digit(22, 3), Digit(23, 5), SetMark(25, 12);
  Digit(27, 7);
  // Block 2: two marks in a units digit, a lone decimal mark, and a third
  // student beyond the card's six.
  Digit(40, 7), Digit(41, 1), Digit(41, 4);
  Digit(46, 5);
  Digit(48, 9), Digit(49, 9), SetMark(51, 12);

  ScoreCardReading card = Read();
  EXPECT_EQ(card.grade, "2");
  EXPECT_EQ(card.department, "1");  // a middle school: the screen's
  EXPECT_EQ(card.subject, "09");
  EXPECT_EQ(card.class_text, "03");
  EXPECT_EQ(card.number_group, "1");
  const char* const expected[] = {"85.5", "  . ", "35. H", " 7. ", "7*. ", "  .5", "  . "};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(Slot(card, n), expected[n - 1]) << n;
}

TEST_F(ScoreCardReadingTest, EmptySheetAndFieldsTheCardDoesNotCarry) {
  ScoreCardReading card = Read();
  EXPECT_EQ(card.grade, "B");
  EXPECT_EQ(card.subject, "BB");
  EXPECT_EQ(card.class_text, "BB");
  EXPECT_EQ(card.number_group, "B");
  EXPECT_EQ(Slot(card, 1), "  . ");

  Items({{items::kSubject.column, 0}, {items::kNumberGroup.column, 0}});
  selection.subject = 7;
  card = Read();
  EXPECT_EQ(card.subject, "07");
  EXPECT_EQ(card.number_group, "0");
}

TEST_F(ScoreCardReadingTest, DepartmentForms) {
  Items({{items::kDepartment.column, 3},
         {items::kDepartment.line, 12},
         {items::kDepartmentCount, 4}});
  Digit(3, 2);  // the third department
  struct Case {
    int school_kind;
    bool force_one;
    int column_item;
    int card_kind;
    const char* department;
  };
  const Case cases[] = {
      {1, false, 3, 0, "3"},   // one mark among four: '1' + position
      {1, false, 3, 1, "2B"},  // two digits: '0' + position, units in column 4
      {0, false, 3, 0, "1"},   // middle school: the screen's department
      {1, true, 3, 0, "1"},    // one department for all
      {1, false, 0, 0, "1"},   // no department marks on the card
  };
  selection.department = 1;
  for (const Case& c : cases) {
    layout.SetItem(items::kDepartment.column, c.column_item);
    layout.bytes[kCardKind] = static_cast<uint8_t>(c.card_kind);
    EXPECT_EQ(Read(c.school_kind, c.force_one).department, c.department)
        << c.school_kind << c.force_one << c.column_item << c.card_kind;
  }
}

TEST_F(ScoreCardReadingTest, OneDigitClass) {
  Items({{items::kClassDigits, 1}, {items::kClassFirstDigitMarks, 12}});
  EXPECT_EQ(Read().class_text, "0B");
  SetMark(8, 1);  // the twelfth position
  EXPECT_EQ(Read().class_text, "11");
  ClearMarks();
  Digit(8, 0);
  EXPECT_EQ(Read().class_text, "00");
  Digit(8, 4);
  EXPECT_EQ(Read().class_text, "0*");
}

// With the timing marks above the card lines count up and columns count down;
// read across, a digit's positions run along its line.
TEST_F(ScoreCardReadingTest, TimingMarksAboveAndFieldsAcross) {
  layout.bytes[kTimingMark] = 1;
  layout.bytes[kIdentityDirection] = 1;
  layout.bytes[kScoreDirection] = 1;
  // Grade: columns 30, 29, 28 of line 2; class: tens on line 5, units two lines on.
  Items({{items::kGrade.column, 30}, {items::kGrade.line, 2}});
  Items({{items::kClass.column, 30}, {items::kClass.line, 5}, {items::kClass.skip_line, 1}});
  // Two students three lines apart.
  Items(
      {{items::kStudentsPerCard, 2}, {items::kStudentColumnMove, 0}, {items::kStudentLineMove, 3}});
  Items({{kBlock1.integer.column, 20},
         {kBlock1.integer.line, 20},
         {kBlock1.students, 2},
         {kBlock1.decimal.column, 0},
         {kBlock1.hundred.column, 0}});
  SetMark(28, 2);  // grade 3
  SetMark(29, 5);  // class 17
  SetMark(23, 7);
  SetMark(12, 20);  // student 1: 8 on line 20, 4 on line 21
  SetMark(16, 21);
  SetMark(20, 23);  // student 2, three lines on: 0 and 9
  SetMark(11, 24);

  ScoreCardReading card = Read();
  EXPECT_EQ(card.grade, "3");
  EXPECT_EQ(card.class_text, "17");
  EXPECT_EQ(Slot(card, 1), "84. ");
  EXPECT_EQ(Slot(card, 2), "09. ");
}

}  // namespace
}  // namespace tallyo
