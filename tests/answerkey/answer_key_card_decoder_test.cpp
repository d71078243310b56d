#include "answerkey/answer_key_card_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layout_items.h"
#include "core/settings.h"
#include "support/cell_sheet.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

namespace items = answer_key_items;
using testing::CellSheet;
using testing::ScriptedDialogs;

// Timing marks at the bottom: lines count down from 48, columns up. Digits
// run down a column from line 48, questions down the card from line 30 in
// three blocks of 20, 20 columns apart.
LayoutRecord TestLayout() {
  LayoutRecord layout;
  layout.bytes[5] = 1;  // 5 options
  layout.SetItem(kCardColumnsItem, 60);
  layout.SetItem(items::kDepartment.column, 10);
  layout.SetItem(items::kDepartment.line, 48);
  layout.SetItem(items::kDepartmentCount, 4);
  const std::pair<FieldItems, int> digit_fields[] = {{items::kGrade, 2},
                                                     {items::kSubject, 4},
                                                     {items::kWrittenFullMarks.integer, 12},
                                                     {items::kWrittenFullMarks.decimal, 14},
                                                     {items::kOtherFullMarks.integer, 16},
                                                     {items::kOtherFullMarks.decimal, 18}};
  for (const auto& [field, column] : digit_fields) {
    layout.SetItem(field.column, column);
    layout.SetItem(field.line, 48);
  }
  layout.SetItem(items::kQuestionCount, 60);
  layout.SetItem(items::kBlockCount, 3);
  layout.SetItem(items::kQuestionsPerBlock, 20);
  layout.SetItem(items::kBlockColumnMove, 20);
  layout.SetItem(items::kGroupsPerBlock, 1);
  layout.SetItem(items::kQuestionsPerGroup, 20);
  const std::pair<CellItems, int> question_fields[] = {{items::kAnswers, 2},
                                                       {StartOf(items::kIntegerPoints.start), 8},
                                                       {StartOf(items::kDecimalPoints.start), 14},
                                                       {items::kOrMarks, 18}};
  for (const auto& [cell, column] : question_fields) {
    layout.SetItem(cell.column, column);
    layout.SetItem(cell.line, 30);
  }
  // Integer point marks worth 1, 2, 3, 5 and 25 points; decimal ones .5, .6, .3.
  layout.SetItem(items::kIntegerPoints.count, 5);
  const int integer_points[] = {1, 2, 3, 5, 25};
  for (int f = 0; f < 5; ++f) layout.SetItem(items::kIntegerPoints.points[f], integer_points[f]);
  layout.SetItem(items::kDecimalPoints.count, 3);
  const int decimal_points[] = {5, 6, 3};
  for (int f = 0; f < 3; ++f) layout.SetItem(items::kDecimalPoints.points[f], decimal_points[f]);
  // 3 written items two lines apart: integer marks in 2 rows of 2 (1, 2 /
  // 3, 4 points) from column 21, decimal marks .5 and .7 from column 26.
  layout.SetItem(items::kWrittenItemCount, 3);
  layout.SetItem(items::kWrittenBlockCount, 1);
  layout.SetItem(items::kWrittenItemsPerBlock, 3);
  const PointMarkItems& integer = items::kWrittenIntegerPointMarks;
  layout.SetItem(integer.start.column, 21);
  layout.SetItem(integer.start.line, 48);
  layout.SetItem(integer.start.skip_line, 1);
  layout.SetItem(integer.total, 4);
  layout.SetItem(integer.rows, 2);
  layout.SetItem(integer.per_row, 2);
  for (int f = 0; f < 4; ++f) layout.SetItem(integer.points[f], f + 1);
  const PointMarkItems& decimal = items::kWrittenDecimalPointMarks;
  layout.SetItem(decimal.start.column, 26);
  layout.SetItem(decimal.start.line, 48);
  layout.SetItem(decimal.start.skip_line, 1);
  layout.SetItem(decimal.total, 2);
  layout.SetItem(decimal.rows, 1);
  layout.SetItem(decimal.per_row, 2);
  layout.SetItem(decimal.points[0], 5);
  layout.SetItem(decimal.points[1], 7);
  return layout;
}

class AnswerKeyDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SchoolKind = 0;
    ForceDepartmentOne = false;
  }
  void TearDown() override {
    SchoolKind = 0;
    ForceDepartmentOne = false;
  }

  // A digit of the field in `column` with its mark at `value`.
  void Digit(int column, int value) { sheet.Mark(column, 48 - value); }
  void Header(int grade, int subject) {
    Digit(2, grade - 1);
    Digit(4, subject / 10);
    Digit(5, subject % 10);
  }
  // Question q (1..60): its cells lie on line 30 - (q - 1) % 20 of block (q - 1) / 20.
  int QuestionLine(int q) const { return 30 - (q - 1) % 20; }
  int BlockColumn(int q) const { return (q - 1) / 20 * 20; }
  void Answer(int q, std::initializer_list<int> options) {
    for (int k : options) sheet.Mark(BlockColumn(q) + 2 + k - 1, QuestionLine(q));
  }
  void IntegerMark(int q, int f) { sheet.Mark(BlockColumn(q) + 8 + f, QuestionLine(q)); }
  void DecimalMark(int q, int f) { sheet.Mark(BlockColumn(q) + 14 + f, QuestionLine(q)); }
  void OrMark(int q) { sheet.Mark(BlockColumn(q) + 18, QuestionLine(q)); }
  // Written item g (1..3): mark m of the integer part, in rows of two.
  void WrittenIntegerMark(int g, int m) { sheet.Mark(21 + m % 2, 48 - 2 * (g - 1) - m / 2); }
  void WrittenDecimalMark(int g, int m) { sheet.Mark(26 + m, 48 - 2 * (g - 1)); }

  AnswerKeySheetReading Read() {
    return ReadAnswerKeySheet(sheet, layout, selection, SchoolKind, ForceDepartmentOne);
  }
  int Decode() { return DecodeAnswerKeyCard(sheet, list, selection, layout); }

  ScriptedDialogs dialogs;
  CellSheet sheet;
  LayoutRecord layout = TestLayout();
  AnswerKeySelection selection{2, 3, "3"};
  AnswerKeyCardList list{3};
};

TEST_F(AnswerKeyDecoderTest, HeaderTexts) {
  Header(2, 5);
  // Other full marks 12.5 and written full marks without any mark.
  Digit(16, 1);
  Digit(17, 2);
  Digit(18, 5);
  AnswerKeySheetReading reading = Read();
  EXPECT_EQ(reading.grade_text, "2");
  EXPECT_EQ(reading.subject_text, "05");
  EXPECT_EQ(reading.other_full_marks_text, "12.5");
  EXPECT_EQ(reading.written_full_marks_text, "00.0");
  // A middle school carries the selected department.
  EXPECT_EQ(reading.department_text, "4");

  // A tens digit marked twice and a units digit without a mark.
  Digit(12, 3);
  Digit(12, 4);
  EXPECT_EQ(Read().written_full_marks_text, "*B.0");
  sheet.Clear();
  EXPECT_EQ(Read().grade_text, "B");
  EXPECT_EQ(Read().subject_text, "BB");
}

TEST_F(AnswerKeyDecoderTest, DepartmentTexts) {
  SchoolKind = 1;
  // One mark per department: departments 1 and 3.
  sheet.Mark(10, 48);
  sheet.Mark(10, 46);
  EXPECT_EQ(Read().department_text, "5");
  ForceDepartmentOne = true;
  EXPECT_EQ(Read().department_text, "4");
  ForceDepartmentOne = false;

  // Two-digit codes: 03 names department 3, 25 no department, a blank digit keeps "B".
  layout.bytes[0] = 1;
  const std::pair<std::vector<int>, std::string> codes[] = {
      {{0, 3}, "4"}, {{2, 0}, "524288"}, {{2, 5}, "25"}, {{0, -1}, "0B"}};
  for (const auto& [digits, text] : codes) {
    sheet.Clear();
    if (digits[0] >= 0) Digit(10, digits[0]);
    if (digits[1] >= 0) Digit(11, digits[1]);
    EXPECT_EQ(Read().department_text, text) << digits[0] << digits[1];
  }
  layout.SetItem(items::kDepartment.column, 0);
  EXPECT_EQ(Read().department_text, "4");
}

TEST_F(AnswerKeyDecoderTest, QuestionWalkOverBlocksAndGroups) {
  // Blocks of 5 questions in two groups of 3 (the second group holds 2):
  // group starts 5 lines apart, blocks 20 columns apart; 7 questions.
  layout.SetItem(items::kQuestionCount, 7);
  layout.SetItem(items::kQuestionsPerBlock, 5);
  layout.SetItem(items::kGroupsPerBlock, 2);
  layout.SetItem(items::kQuestionsPerGroup, 3);
  layout.SetItem(items::kGroupLineMove, 5);
  // Question positions: block 1 lines 30, 29, 28 and 25, 24; block 2 lines 30, 29.
  const std::pair<int, int> cells[] = {{2, 30}, {2, 29},  {2, 28}, {2, 25},
                                       {2, 24}, {22, 30}, {22, 29}};
  for (size_t i = 0; i < std::size(cells); ++i) {
    sheet.Mark(cells[i].first + static_cast<int>(i % 5), cells[i].second);
  }
  // Where an eighth question and a sixth of block 1 would be: not read.
  sheet.Mark(22, 28);
  sheet.Mark(2, 23);
  AnswerKeySheetReading reading = Read();
  for (int q = 0; q < 7; ++q) EXPECT_EQ(reading.answers[q], 1 << (q % 5)) << q + 1;
  for (int q = 7; q < 60; ++q) EXPECT_EQ(reading.answers[q], 0) << q + 1;
}

TEST_F(AnswerKeyDecoderTest, AcceptedCardTakesPointsFromTheQuestionBefore) {
  SchoolKind = 1;
  Header(2, 7);
  sheet.Mark(10, 46);  // department 3
  Digit(12, 2);        // written full marks 20
  Digit(13, 0);
  // Questions 1..10 answered, points only on question 1 (2.5) and question
  // 5 (5); question 3 has options 2 and 4 and the 'OR' mark.
  for (int q = 1; q <= 10; ++q) Answer(q, {q % 5 + 1});
  Answer(3, {2, 4});
  OrMark(3);
  IntegerMark(1, 1);
  DecimalMark(1, 0);
  IntegerMark(5, 3);
  // Written items: item 1 the 4-point mark in its second row, item 2 .7,
  // item 3 no marks.
  WrittenIntegerMark(1, 3);
  WrittenDecimalMark(2, 1);

  EXPECT_EQ(Decode(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(list.Count(), 1);
  const AnswerKeyCard& card = list.Card(1);
  EXPECT_EQ(card.subject, 7);
  EXPECT_EQ(card.grade, 2);
  EXPECT_EQ(card.departments, 4);
  EXPECT_EQ(card.written_full_marks, 200);
  EXPECT_EQ(card.answers[2], 2 | 8);
  EXPECT_EQ(card.or_marks[2], 1);
  const std::vector<int> points(card.points.begin(), card.points.begin() + 11);
  EXPECT_EQ(points, (std::vector<int>{25, 25, 25, 25, 50, 50, 50, 50, 50, 50, 0}));
  EXPECT_EQ(card.written_points[0], 40);
  EXPECT_EQ(card.written_points[1], 7);
  EXPECT_EQ(card.written_points[2], 0);
}

TEST_F(AnswerKeyDecoderTest, FaultyPointsRefuseTheCardWithTheirList) {
  Header(2, 7);
  auto decode = [&] {
    dialogs.yes_no.push_back(true);
    EXPECT_EQ(Decode(), 0);
    EXPECT_EQ(list.Count(), 0);
    return dialogs.shown.back().text;
  };
  const std::string choice_heading =
      "\n\n<선다형 배점 오류 : 소수부 오류시 '소수부', 배점합계 오류시 '오류'\n";
  const std::string written_heading =
      "\n\n<서답형 배점 오류 : 소수부 오류시 '소수부', 배점합계 오류시 '오류'\n";
  const std::string question = "\n\n카드를 계속 읽을까요?";

  // The first answered question without point marks.
  Answer(1, {1});
  Answer(2, {2});
  IntegerMark(2, 0);
  EXPECT_EQ(decode(), "카드 작성 오류\n\n첫번째 정답에 배점이 없음" + choice_heading +
                          written_heading + question);

  // Two integer marks on question 7 and two decimal marks on question 9
  // where one mark is the rule; 25.5 points on question 4 are fine, 25.6 on
  // question 8 are too many; a written item with two decimal marks.
  IntegerMark(1, 0);
  for (int q = 3; q <= 9; ++q) Answer(q, {3});
  IntegerMark(4, 4);
  DecimalMark(4, 0);
  IntegerMark(7, 0);
  IntegerMark(7, 1);
  IntegerMark(8, 4);
  DecimalMark(8, 1);
  DecimalMark(9, 0);
  DecimalMark(9, 2);
  WrittenDecimalMark(2, 0);
  WrittenDecimalMark(2, 1);
  EXPECT_EQ(decode(), "카드 작성 오류" + choice_heading + "7번(오류),8번(오류),9번(소수부)," +
                          written_heading + "2번(소수부)," + question);
  EXPECT_EQ(dialogs.shown.back().caption, "알림");

  // No: reading stops.
  dialogs.yes_no.push_back(false);
  EXPECT_EQ(Decode(), -1);
}

TEST_F(AnswerKeyDecoderTest, SummedMarksAddUp) {
  layout.bytes[7] = 1;  // "여러개 점수 표기 (합산)"
  Header(2, 7);
  Answer(1, {1});
  IntegerMark(1, 0);
  IntegerMark(1, 3);  // 1 + 5
  DecimalMark(1, 0);
  DecimalMark(1, 2);  // .5 + .3
  WrittenIntegerMark(1, 0);
  WrittenIntegerMark(1, 3);  // 1 + 4 over two rows
  Answer(2, {1});
  DecimalMark(2, 0);
  DecimalMark(2, 1);  // .5 + .6: past .9
  AnswerKeySheetReading reading = Read();
  EXPECT_EQ(reading.integer_parts[0], 60);
  EXPECT_EQ(reading.decimal_parts[0], 8);
  EXPECT_EQ(reading.decimal_parts[1], 11);
  EXPECT_EQ(reading.written_integer_parts[0], 50);
}

TEST_F(AnswerKeyDecoderTest, GradeAndDepartmentQuestion) {
  Header(1, 7);
  IntegerMark(1, 0);
  Answer(1, {1});
  dialogs.yes_no = {false, true};
  EXPECT_EQ(Decode(), 0);  // No, then go on reading: refused
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].caption, "수정 확인");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kNone);
  EXPECT_EQ(dialogs.shown[0].text,
            "화면 선택 : 2학년\n\n카드 표기 : 1학년\n\n카드 기록을 2학년으로 수정할까요?");
  EXPECT_EQ(dialogs.shown[1].text, "방금 읽은 카드는 입력되지 않았습니다\n\n카드를 계속 읽을까요?");
  EXPECT_EQ(list.Count(), 0);

  // A high school card of the right grade for departments 1 and 2 only.
  SchoolKind = 1;
  sheet.Clear();
  Header(2, 7);
  IntegerMark(1, 0);
  Answer(1, {1});
  sheet.Mark(10, 48);
  sheet.Mark(10, 47);
  dialogs.yes_no = {true};
  EXPECT_EQ(Decode(), 0);
  EXPECT_EQ(dialogs.shown.back().text,
            "화면 선택 : 2학년 3학과\n\n카드 표기 : 2학년 3학과\n\n카드 기록을 2학년 3학과로 "
            "수정할까요?");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Card(1).departments, 4);
  EXPECT_EQ(list.Card(1).grade, 2);
}

TEST_F(AnswerKeyDecoderTest, EmptySheetAsksForGradeThenSubject) {
  // As after a read time-out: nothing marked.
  dialogs.yes_no = {true};
  dialogs.card_edits = {std::string("0"), std::string("12")};
  EXPECT_EQ(Decode(), 0);
  std::vector<std::string> captions;
  for (const auto& shown : dialogs.shown) captions.push_back(shown.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"수정 확인", "과목코드 오류", "과목코드 오류"}));
  EXPECT_EQ(dialogs.shown[1].text, "과목코드를 입력하세요");
  EXPECT_EQ(dialogs.shown[0].text,
            "화면 선택 : 2학년\n\n카드 표기 : B학년\n\n카드 기록을 2학년으로 수정할까요?");
  // No answers: entered all the same, full marks 0.
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Card(1).subject, 12);
  EXPECT_EQ(list.Card(1).written_full_marks, 0);
  EXPECT_EQ(list.Card(1).LastAnsweredQuestion(), 0);
}

TEST_F(AnswerKeyDecoderTest, FaultyFullMarksAreTypedOtherFirst) {
  Header(2, 7);
  Digit(12, 1);
  Digit(12, 2);  // written full marks tens marked twice
  Digit(16, 9);
  Digit(16, 8);  // other full marks too
  dialogs.card_edits = {std::string("15"), std::string("2*"), std::string("30.5")};
  EXPECT_EQ(Decode(), 0);
  std::vector<std::string> captions;
  for (const auto& shown : dialogs.shown) captions.push_back(shown.caption + "/" + shown.text);
  EXPECT_EQ(captions, (std::vector<std::string>{"기타 만점 오류/기타 만점을 입력하세요",
                                                "서술형 만점 오류/서술형 만점을 입력하세요",
                                                "서술형 만점 오류/서술형 만점을 입력하세요"}));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Card(1).other_full_marks, 150);
  EXPECT_EQ(list.Card(1).written_full_marks, 305);

  // Cancel refuses the card.
  dialogs.card_edits = {std::nullopt};
  dialogs.yes_no = {false};
  list.Reset();
  EXPECT_EQ(Decode(), -1);
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace tallyo
