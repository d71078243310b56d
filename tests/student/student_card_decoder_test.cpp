#include "student/student_card_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "student_card_fixture.h"

namespace tallyo {
namespace {

using namespace testing;
namespace items = student_items;

class StudentCardDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearMarks(); }

  DecodedStudentCard Decode(int school_kind = 0, bool force_department_one = false) {
    return DecodeStudentCard(TestSheet(), layout, selection, school_kind, force_department_one,
                             options);
  }

  LayoutRecord layout = SmallStudentLayout();
  StudentSelection selection{2, 1, 9, "1"};
  StudentReadingOptions options;
};

TEST_F(StudentCardDecoderTest, ReadsAWholeCard) {
  CardFace face;
  face.answers = {{1}, {1, 3}, {}, {}, {}, {4}};
  face.written_tenths = 125;
  face.other_tenths = 70;
  MarkCard(face);
  MarkPoints(1, true, {1});   // 2 points
  MarkPoints(2, true, {2});   // 3 points
  MarkPoints(2, false, {4});  // 0.5

  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.absence, 0);
  EXPECT_EQ(card.grade_text, "2");
  EXPECT_EQ(card.department_text, "1");
  EXPECT_EQ(card.subject_text, "09");
  EXPECT_EQ(card.class_text, "03");
  EXPECT_EQ(card.number_text, "15");
  EXPECT_EQ((std::vector<int>(card.answers.begin(), card.answers.begin() + 7)),
            (std::vector<int>{1, 5, 0, 0, 0, 8, 0}));
  EXPECT_EQ(card.last_marked_question, 6);
  EXPECT_EQ(card.marked_question_count, 0);
  EXPECT_TRUE(card.written.read);
  EXPECT_EQ(card.written.text, "12.5");
  EXPECT_EQ(card.written.value, 1250);
  EXPECT_FALSE(card.written.faulty);
  EXPECT_EQ(card.other.text, "07.0");
  EXPECT_EQ(card.other.value, 700);
  EXPECT_EQ(card.PerQuestionScore(1), 20);
  EXPECT_EQ(card.PerQuestionScore(2), 35);
  EXPECT_EQ(card.PerQuestionScore(3), 0);
  EXPECT_FALSE(card.PerQuestionFaulty());
  EXPECT_EQ(card.WrittenTotal(card.written.value), 1800);
}

TEST_F(StudentCardDecoderTest, EmptySheetReadsBlanks) {
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.grade_text, "B");
  EXPECT_EQ(card.class_text, "BB");
  EXPECT_EQ(card.number_text, "BB");
  EXPECT_EQ(card.subject_text, "BB");
  EXPECT_EQ(card.last_marked_question, 0);
  EXPECT_EQ(card.written.text, "00.0");  // no integer marks read as 00 whatever the option
  EXPECT_FALSE(card.written.faulty);
}

// The timing marks and the direction decide which way a field's positions and
// digits run: a grade field at column 10, line 5, and a number field at
// column 20, line 15 with Skip칼럼 and Skip라인 1 (tens 1, units 2).
TEST_F(StudentCardDecoderTest, SignsAndDirectionsOfFields) {
  struct Case {
    int timing;     // 0 below, 1 above
    int direction;  // 0 vertical, 1 horizontal
    int grade_column, grade_line;
    int tens_column, tens_line, units_column, units_line;
  };
  // Number: positions every 2 lines (vertical) or columns (horizontal).
  const Case cases[] = {
      {0, 0, 10, 3, 20, 13, 22, 11},  // grade lines 5, 4, 3; units at column + 2
      {1, 0, 10, 7, 20, 17, 18, 19},  // grade lines 5, 6, 7; units at column - 2
      {0, 1, 12, 5, 22, 15, 24, 13},  // grade columns 10, 11, 12; units at line - 2
      {1, 1, 8, 5, 18, 15, 16, 17},   // grade columns 10, 9, 8; units at line + 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "timing " << c.timing << " direction " << c.direction);
    ClearMarks();
    layout.bytes[1] = static_cast<uint8_t>(c.timing);
    layout.bytes[2] = static_cast<uint8_t>(c.direction);
    layout.SetItem(items::kGrade.column, 10);
    layout.SetItem(items::kGrade.line, 5);
    layout.SetItem(items::kNumber.column, 20);
    layout.SetItem(items::kNumber.line, 15);
    layout.SetItem(items::kNumber.skip_column, 1);
    layout.SetItem(items::kNumber.skip_line, 1);
    SetMark(c.grade_column, c.grade_line);
    SetMark(c.tens_column, c.tens_line);
    SetMark(c.units_column, c.units_line);
    DecodedStudentCard card = Decode();
    EXPECT_EQ(card.grade_text, "3");
    EXPECT_EQ(card.number_text, "12");
  }
}

TEST_F(StudentCardDecoderTest, FirstMarkedAbsenceKindWins) {
  SetMark(3, 40);  // 병결
  SetMark(6, 40);  // 기타결
  MarkAnswer(1, {2});
  MarkAnswer(2, {3});
  MarkAnswer(7, {1});
  MarkScore(40, 125);
  MarkPoints(1, true, {0, 1});
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.absence, -3);
  EXPECT_TRUE(std::all_of(card.answers.begin(), card.answers.end(), [](int a) { return a == 0; }));
  EXPECT_EQ(card.marked_question_count, 3);
  EXPECT_EQ(card.last_marked_question, 7);
  EXPECT_FALSE(card.written.read);
  EXPECT_FALSE(card.other.read);
  EXPECT_FALSE(card.PerQuestionFaulty());

  // A kind without a start column is never looked at.
  ClearMarks();
  layout.SetItem(items::kAbsenceMarks[1].cell.column, 0);
  SetMark(3, 40);
  SetMark(6, 40);
  EXPECT_EQ(Decode().absence, -6);
}

TEST_F(StudentCardDecoderTest, ClassOfOneOrTwoDigits) {
  layout.SetItem(items::kClassDigits, 1);
  layout.SetItem(items::kClassFirstDigitMarks, 12);
  struct Case {
    int position;  // -1 no mark
    const char* text;
  };
  for (Case c : {Case{11, "11"}, Case{2, "02"}, Case{-1, "0B"}, Case{10, "10"}}) {
    ClearMarks();
    if (c.position >= 0) MarkDigit(12, c.position);
    EXPECT_EQ(Decode().class_text, c.text) << c.position;
  }
  ClearMarks();
  MarkDigit(12, 3);
  MarkDigit(12, 7);
  EXPECT_EQ(Decode().class_text, "0*");

  // Two digits: the tens from item 26 positions, the units from 10.
  layout.SetItem(items::kClassDigits, 2);
  layout.SetItem(items::kClassFirstDigitMarks, 3);
  ClearMarks();
  MarkTwoDigits(12, 29);
  EXPECT_EQ(Decode().class_text, "29");
  ClearMarks();
  MarkDigit(12, 3);  // beyond the three tens positions
  MarkDigit(13, 1);
  EXPECT_EQ(Decode().class_text, "B1");
}

TEST_F(StudentCardDecoderTest, DepartmentRules) {
  layout.SetItem(items::kDepartment.column, 70);
  layout.SetItem(items::kDepartment.line, 30);
  layout.SetItem(items::kDepartmentCount, 4);
  selection.department = 7;
  MarkDigit(70, 2);
  MarkDigit(71, 5);
  // Middle school, or a forced single department: the screen's department.
  EXPECT_EQ(Decode(0).department_text, "7");
  EXPECT_EQ(Decode(1, true).department_text, "7");
  // One mark among item 14 positions, counted from 1: two marks here.
  EXPECT_EQ(Decode(1).department_text, "3");
  ClearMarks();
  MarkDigit(70, 2);
  MarkDigit(70, 3);
  EXPECT_EQ(Decode(1).department_text, "*");
  // Two digits of 10 positions each.
  layout.bytes[0] = 1;
  ClearMarks();
  MarkDigit(70, 2);
  MarkDigit(71, 5);
  EXPECT_EQ(Decode(1).department_text, "25");
  // No department marks on the card.
  layout.SetItem(items::kDepartment.column, 0);
  EXPECT_EQ(Decode(1).department_text, "7");
  // More than nine one-mark positions: the tenth has no digit and counts as faulty.
  layout.bytes[0] = 0;
  layout.SetItem(items::kDepartment.column, 70);
  layout.SetItem(items::kDepartmentCount, 12);
  ClearMarks();
  MarkDigit(70, 10);
  EXPECT_EQ(Decode(1).department_text, "*");
}

TEST_F(StudentCardDecoderTest, SubjectCodeCanBeIgnored) {
  MarkTwoDigits(16, 42);
  selection.subject = 5;
  EXPECT_EQ(Decode().subject_text, "42");
  options.ignore_subject_code = true;
  EXPECT_EQ(Decode().subject_text, "05");
  options.ignore_subject_code = false;
  layout.SetItem(items::kSubject.column, 0);
  EXPECT_EQ(Decode().subject_text, "05");
}

TEST_F(StudentCardDecoderTest, BlocksWithoutStartAreSkipped) {
  // 25 questions of 10 per block; block 2 has no start line.
  layout.SetItem(items::kQuestionCount, 25);
  layout.SetItem(items::kQuestionsPerBlock, 10);
  layout.SetItem(items::kAnswerBlocks[0].column, 20);
  layout.SetItem(items::kAnswerBlocks[0].line, 40);
  layout.SetItem(items::kAnswerBlocks[1].column, 30);
  layout.SetItem(items::kAnswerBlocks[1].line, 0);
  layout.SetItem(items::kAnswerBlocks[2].column, 40);
  layout.SetItem(items::kAnswerBlocks[2].line, 40);
  SetMark(20, 40);  // question 1
  SetMark(41, 40);  // block 3, its first question: 11
  SetMark(42, 31);  // block 3, question 20
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.answers[0], 1);
  EXPECT_EQ(card.answers[10], 2);
  EXPECT_EQ(card.answers[19], 4);
  EXPECT_EQ(card.last_marked_question, 20);

  layout.SetItem(items::kAnswerBlocks[3].column, 50);
  layout.SetItem(items::kAnswerBlocks[3].line, 40);
  SetMark(54, 36);  // block 4, question 25
  SetMark(54, 35);  // question 26 is beyond n
  card = Decode();
  EXPECT_EQ(card.answers[24], 16);
  EXPECT_EQ(card.answers[25], 0);
  EXPECT_EQ(card.last_marked_question, 25);
}

TEST_F(StudentCardDecoderTest, FourOptionLayoutIgnoresTheFifth) {
  layout.bytes[5] = 0;
  MarkAnswer(1, {1, 3, 5});
  MarkAnswer(2, {5});
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.answers[0], 5);
  EXPECT_EQ(card.answers[1], 0);
  EXPECT_EQ(card.last_marked_question, 1);
}

TEST_F(StudentCardDecoderTest, HorizontalAnswersAndTopTiming) {
  // Options down one column, questions along the line; timing marks above.
  layout.bytes[1] = 1;
  layout.bytes[4] = 1;
  layout.SetItem(items::kQuestionSkipColumn, 1);  // next question two columns on (leftwards above)
  layout.SetItem(items::kAnswerBlocks[0].line, 10);
  SetMark(20, 11);  // question 1, option 2
  SetMark(18, 10);  // question 2, option 1
  SetMark(18, 14);  // question 2, option 5
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.answers[0], 2);
  EXPECT_EQ(card.answers[1], 17);
}

TEST_F(StudentCardDecoderTest, WrittenScoreTexts) {
  struct Case {
    int tens, units, tenths;  // -1 no mark, -2 two marks
    bool front_blank_is_zero, double_zero_is_hundred;
    const char* text;
    int value;
    bool faulty;
  };
  const Case cases[] = {
      {-1, 7, -1, true, false, "07.0", 700, false}, {-1, 7, -1, false, false, "B7.0", 0, true},
      {0, -1, -1, true, false, "00.0", 0, false},   {0, -1, -1, false, false, "0B.0", 0, true},
      {-1, -1, -1, false, false, "00.0", 0, false}, {8, -1, -1, true, false, "8B.0", 800, true},
      {-2, 5, 3, true, false, "*5.3", 30, true},    {1, 2, -2, true, false, "12.*", 1200, true},
      {0, 0, 5, true, true, "00.5", 10000, false},  {0, 0, -2, true, true, "00.*", 10000, true},
      {-1, -1, 5, true, true, "00.5", 50, false},  // BB becomes 00 only after the 100 rule
      {9, 9, 9, true, true, "99.9", 9990, false},
  };
  auto mark = [](int column, int digit) {
    if (digit >= 0) MarkDigit(column, digit);
    if (digit == -2) {
      MarkDigit(column, 1);
      MarkDigit(column, 4);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClearMarks();
    mark(40, c.tens);
    mark(41, c.units);
    mark(42, c.tenths);
    mark(44, c.tens);
    mark(45, c.units);
    mark(46, c.tenths);
    options.front_blank_is_zero = c.front_blank_is_zero;
    options.double_zero_is_hundred = c.double_zero_is_hundred;
    DecodedStudentCard card = Decode();
    for (const DecodedScore* score : {&card.written, &card.other}) {
      EXPECT_EQ(score->text, c.text);
      EXPECT_EQ(score->value, c.value);
      EXPECT_EQ(score->faulty, c.faulty);
    }
  }
}

TEST_F(StudentCardDecoderTest, ScoresThatAreNotRead) {
  MarkScore(40, 125);
  layout.SetItem(items::kWrittenScore.decimal.column, 0);  // no tenths field: the tenths are 0
  EXPECT_EQ(Decode().written.text, "12.0");

  options.ignore_written_score = true;
  MarkPoints(1, true, {0});
  DecodedStudentCard card = Decode();
  EXPECT_FALSE(card.written.read);
  EXPECT_FALSE(card.per_question_read);
  EXPECT_EQ(card.PerQuestionScore(1), 0);
  EXPECT_TRUE(card.other.read);

  options.ignore_written_score = false;
  options.ignore_other_score = true;
  EXPECT_FALSE(Decode().other.read);
  options.ignore_other_score = false;
  layout.SetItem(items::kOtherScore.integer.column, 0);
  EXPECT_FALSE(Decode().other.read);
  layout.SetItem(items::kWrittenScore.integer.column, 0);
  EXPECT_FALSE(Decode().written.read);
}

TEST_F(StudentCardDecoderTest, PerQuestionPointMarks) {
  // Several marks added: 2 + 3 points and 0.5.
  MarkPoints(1, true, {1, 2});
  MarkPoints(1, false, {4});
  MarkPoints(3, true, {4});
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.PerQuestionScore(1), 55);
  EXPECT_EQ(card.PerQuestionScore(3), 50);
  EXPECT_FALSE(card.PerQuestionFaulty());
  EXPECT_EQ(card.WrittenTotal(0), 1050);

  // One mark only: a second mark makes the part -2.
  layout.bytes[7] = 0;
  card = Decode();
  EXPECT_EQ(card.integer_parts[0], kPerQuestionMultipleMarks);
  EXPECT_EQ(card.decimal_parts[0], 5);
  EXPECT_EQ(card.integer_parts[2], 50);
  EXPECT_TRUE(card.PerQuestionFaulty());

  // Marks beyond item 88 are not counted.
  layout.SetItem(items::kIntegerPointMarks.total, 2);
  card = Decode();
  EXPECT_EQ(card.integer_parts[0], 20);
  EXPECT_EQ(card.integer_parts[2], 0);
}

TEST_F(StudentCardDecoderTest, PointMarksInRowsAndBlocks) {
  // Two rows of three marks per question, horizontal arrangement, two blocks
  // of two questions; the second block starts 10 lines further down.
  layout.bytes[6] = 1;
  layout.SetItem(items::kScoredQuestionCount, 4);
  layout.SetItem(items::kScoredBlockCount, 2);
  layout.SetItem(items::kScoredQuestionsPerBlock, 2);
  layout.SetItem(items::kScoredBlockColumnMove, 0);
  layout.SetItem(items::kScoredBlockLineMove, 10);
  layout.SetItem(items::kIntegerPointMarks.start.skip_column, 2);  // next question three columns on
  layout.SetItem(items::kIntegerPointMarks.start.skip_line, 0);
  layout.SetItem(items::kIntegerPointMarks.total, 6);
  layout.SetItem(items::kIntegerPointMarks.rows, 2);
  layout.SetItem(items::kIntegerPointMarks.per_row, 3);
  layout.SetItem(items::kDecimalPointMarks.start.column, 0);
  // Question q's marks: row 0 on column c, row 1 on column c + 1, lines 40..38.
  SetMark(50, 40);  // question 1, mark 0: 1 point
  SetMark(54, 39);  // question 2, mark 4: 5 points
  SetMark(51, 29);  // question 3 (block 2 at line 30), mark 4: 5 points
  DecodedStudentCard card = Decode();
  EXPECT_EQ(card.PerQuestionScore(1), 10);
  EXPECT_EQ(card.PerQuestionScore(2), 50);
  EXPECT_EQ(card.PerQuestionScore(3), 50);
  EXPECT_EQ(card.PerQuestionScore(4), 0);
}

// Layouts claiming more point marks than the ten point items or the rows of
// a sheet: marks beyond the tenth are ignored and nothing reads past an item.
TEST_F(StudentCardDecoderTest, OversizedPointLayoutsAreSafe) {
  layout.SetItem(items::kScoredQuestionCount, 250);
  layout.SetItem(items::kScoredBlockCount, 255);
  layout.SetItem(items::kScoredQuestionsPerBlock, 255);
  layout.SetItem(items::kIntegerPointMarks.total, 255);
  layout.SetItem(items::kIntegerPointMarks.rows, 255);
  layout.SetItem(items::kIntegerPointMarks.per_row, 255);
  layout.SetItem(items::kQuestionCount, 255);
  layout.SetItem(items::kQuestionsPerBlock, 255);
  for (int line = 1; line <= 48; ++line) {
    for (int column = 20; column <= 140; ++column) SetMark(column, line);
  }
  DecodedStudentCard card = Decode();
  // Ten marks of 1..5 points and five of 0: 15 points added up.
  EXPECT_EQ(card.integer_parts[0], 150);
  EXPECT_EQ(card.integer_parts[19], 150);
  // Question 1..40 lie on lines 40..1 of the first block; 41..60 fall off the sheet.
  EXPECT_EQ(card.answers[39], 31);
  EXPECT_EQ(card.answers[40], 0);
  EXPECT_EQ(card.last_marked_question, 40);
}

// The decoder names every field it reads before it asks about the field's
// cells, so a recording sheet can tell which cells belong to which field:
// here, the first cell asked about after each name.
TEST_F(StudentCardDecoderTest, NamesEachFieldBeforeReadingIt) {
  class Recorder : public CellSheet {
   public:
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
    struct Field {
      int item, column, line;  // first cell asked about
      bool operator==(const Field&) const = default;
    };
    std::vector<Field> fields;
    bool unnamed_reads = false;

   private:
    void Note(int column, int line) {
      if (fields.empty()) {
        unnamed_reads = true;
      } else if (fields.back().column == 0) {
        fields.back().column = column;
        fields.back().line = line;
      }
    }
  } recorder;
  selection = {2, 1, 9, "1"};
  DecodeStudentCard(recorder, layout, selection, 1, false, options);
  EXPECT_FALSE(recorder.unnamed_reads);
  const std::vector<Recorder::Field> expected = {
      {2, 2, 40},   {4, 3, 40},    {6, 4, 40},   {8, 5, 40},   {10, 6, 40},  // absence marks
      {17, 10, 30},                                                          // grade
      {31, 16, 30}, {21, 12, 30},  {27, 14, 30},                // subject, class, number
      {39, 20, 40}, {41, 30, 40},                               // answer blocks
      {63, 40, 30}, {67, 42, 30},  {71, 44, 30}, {75, 46, 30},  // scores
      {84, 50, 40}, {101, 60, 40},                              // per-question point marks
  };
  EXPECT_EQ(recorder.fields, expected);
}

}  // namespace
}  // namespace tallyo
