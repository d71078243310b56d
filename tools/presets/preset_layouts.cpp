#include "tools/presets/preset_layouts.h"

#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/layout_items.h"
#include "tools/layout_builder/layout_builder.h"

// Every design has its timing marks along the bottom edge: columns count
// from the left, lines from the top row (the reader's highest line) down.
// Digits are written 세로방향, one column of ten positions (0..9) per digit,
// unless a design says otherwise.

namespace tallyo {
namespace {

// A setting's position in a selector of two entries.
constexpr uint8_t Flag(bool second_entry) {
  return second_entry ? 1 : 0;
}

// A mark position (column, line).
struct Cell {
  int column;
  int line;
};

// A score or full marks field: two integer digits and the tenths in three
// neighbouring columns from (column, line).
void ScoreDigits(LayoutBuilder& layout, const ScoreFieldItems& field, int column, int line) {
  layout.At(field.integer, column, line).At(field.decimal, column + 2, line);
}

namespace student {

namespace items = student_items;

// Settings: 일반카드 or 학과코드, timing marks at the bottom, 세로방향
// everywhere but `answers_across`, 4 or 5 options, one point mark per
// part or marks added up.
LayoutBuilder Card(int columns, bool department_code, bool answers_across, int options,
                   bool points_added) {
  LayoutBuilder layout({Flag(department_code), 0, 0, 0, Flag(answers_across), Flag(options == 5), 0,
                        Flag(points_added), 0});
  layout.Set(kCardColumnsItem, columns);
  return layout;
}

// Grade (3 positions), class (two digits, up to 29), number and subject
// code in the seven columns from `column`.
void Identity(LayoutBuilder& layout, int column, int line) {
  layout.At(items::kGrade, column, line);
  layout.At(items::kClass, column + 1, line)
      .Set(items::kClassDigits, 2)
      .Set(items::kClassFirstDigitMarks, 3);
  layout.At(items::kNumber, column + 3, line);
  layout.At(items::kSubject, column + 5, line);
}

// 공결, 병결, 상고결, 무단결, 기타결 one below the other.
void Absence(LayoutBuilder& layout, int column, int line) {
  for (const auto& mark : items::kAbsenceMarks) layout.At(mark.cell, column, line--);
}

// `count` multiple-choice questions in blocks of `per_block`, each block's
// first question at its cell.
void Questions(LayoutBuilder& layout, int count, int per_block,
               std::initializer_list<Cell> blocks) {
  layout.Set(items::kQuestionCount, count).Set(items::kQuestionsPerBlock, per_block);
  size_t b = 0;
  for (const Cell& start : blocks) layout.At(items::kAnswerBlocks[b++], start.column, start.line);
}

// Per-question written-answer scores, one question per line, in blocks
// `line_move` lines apart; each question a row of integer marks from
// `integer_column` and of decimal marks from `decimal_column`.
void ScoredQuestions(LayoutBuilder& layout, int count, int blocks, int line_move,
                     int integer_column, int decimal_column, int line,
                     std::initializer_list<int> integer_points,
                     std::initializer_list<int> decimal_tenths) {
  layout.Set(items::kScoredQuestionCount, count)
      .Set(items::kScoredBlockCount, blocks)
      .Set(items::kScoredQuestionsPerBlock, (count + blocks - 1) / blocks)
      .Set(items::kScoredBlockLineMove, line_move);
  layout.PointMarksInOneRow(items::kIntegerPointMarks, integer_column, line, integer_points);
  layout.PointMarksInOneRow(items::kDecimalPointMarks, decimal_column, line, decimal_tenths);
}

// 01: a 12-line card of 38 columns. Identity from column 2, the
// written-answer score in columns 10-12, 40 five-option questions in four
// blocks of ten from column 14.
LayoutRecord Preset01() {
  LayoutBuilder layout = Card(38, false, false, 5, false);
  Identity(layout, 2, 12);
  ScoreDigits(layout, items::kWrittenScore, 10, 12);
  Questions(layout, 40, 10, {{14, 12}, {20, 12}, {26, 12}, {32, 12}});
  return layout.Build();
}

// 02: a 24-line sheet of 39 columns. Identity, written-answer and other
// scores along the top ten lines; 40 five-option questions in four blocks
// of ten in the lower half; at the top right the scores of 10 written
// questions in two blocks of five, one mark each: 1..10 points and .5.
LayoutRecord Preset02() {
  LayoutBuilder layout = Card(39, false, false, 5, false);
  Identity(layout, 2, 24);
  ScoreDigits(layout, items::kWrittenScore, 10, 24);
  ScoreDigits(layout, items::kOtherScore, 14, 24);
  Questions(layout, 40, 10, {{2, 12}, {8, 12}, {14, 12}, {20, 12}});
  ScoredQuestions(layout, 10, 2, 6, 26, 37, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5});
  return layout.Build();
}

// 03: a 48-line sheet of 28 columns. Identity, a department mark of four
// and both scores along the top ten lines; 60 five-option questions in
// three blocks of twenty; beside them the scores of 12 written questions,
// marks added up: 1, 2, 4, 8 points and .5.
LayoutRecord Preset03() {
  LayoutBuilder layout = Card(28, false, false, 5, true);
  Identity(layout, 2, 48);
  layout.At(items::kDepartment, 10, 48).Set(items::kDepartmentCount, 4);
  ScoreDigits(layout, items::kWrittenScore, 12, 48);
  ScoreDigits(layout, items::kOtherScore, 16, 48);
  Questions(layout, 60, 20, {{2, 36}, {8, 36}, {14, 36}});
  ScoredQuestions(layout, 12, 1, 0, 21, 26, 36, {1, 2, 4, 8}, {5});
  return layout.Build();
}

// 04: a 12-line card of 35 columns. Absence marks in column 2, identity
// from column 4, written-answer and other scores, then 30 four-option
// questions in three blocks of ten.
LayoutRecord Preset04() {
  LayoutBuilder layout = Card(35, false, false, 4, false);
  Absence(layout, 2, 12);
  Identity(layout, 4, 12);
  ScoreDigits(layout, items::kWrittenScore, 12, 12);
  ScoreDigits(layout, items::kOtherScore, 16, 12);
  Questions(layout, 30, 10, {{20, 12}, {25, 12}, {30, 12}});
  return layout.Build();
}

// 05: a 12-line card of 37 columns. Absence marks in column 2, identity
// from column 4, the written-answer score, then 40 five-option questions
// across the card, one column each with its options down: two rows of 20.
LayoutRecord Preset05() {
  LayoutBuilder layout = Card(37, false, true, 5, false);
  Absence(layout, 2, 12);
  Identity(layout, 4, 12);
  ScoreDigits(layout, items::kWrittenScore, 12, 12);
  Questions(layout, 40, 20, {{16, 12}, {16, 6}});
  return layout.Build();
}

// 06: a 24-line sheet of 32 columns for high schools. Absence marks, a
// two-digit department code, identity and the written-answer score along
// the top ten lines; 50 five-option questions in five blocks of ten.
LayoutRecord Preset06() {
  LayoutBuilder layout = Card(32, true, false, 5, false);
  Absence(layout, 2, 24);
  layout.At(items::kDepartment, 4, 24);
  Identity(layout, 7, 24);
  ScoreDigits(layout, items::kWrittenScore, 15, 24);
  Questions(layout, 50, 10, {{2, 12}, {8, 12}, {14, 12}, {20, 12}, {26, 12}});
  return layout.Build();
}

// 07: a 24-line sheet of 36 columns. Identity and the other score along
// the top ten lines, 40 four-option questions in four blocks of ten below;
// on the right the scores of 12 written questions, one mark each: 1..10
// points and .5.
LayoutRecord Preset07() {
  LayoutBuilder layout = Card(36, false, false, 4, false);
  Identity(layout, 2, 24);
  ScoreDigits(layout, items::kOtherScore, 10, 24);
  Questions(layout, 40, 10, {{2, 12}, {7, 12}, {12, 12}, {17, 12}});
  ScoredQuestions(layout, 12, 1, 0, 23, 34, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5});
  return layout.Build();
}

// 08: half an A4 sheet of 48 lines, 22 columns. Identity, a department
// mark of six and the written-answer score along the top ten lines; 40
// five-option questions in two blocks of twenty.
LayoutRecord Preset08() {
  LayoutBuilder layout = Card(22, false, false, 5, false);
  Identity(layout, 2, 48);
  layout.At(items::kDepartment, 10, 48).Set(items::kDepartmentCount, 6);
  ScoreDigits(layout, items::kWrittenScore, 12, 48);
  Questions(layout, 40, 20, {{2, 36}, {9, 36}});
  return layout.Build();
}

}  // namespace student

namespace answer_key {

namespace items = answer_key_items;

LayoutBuilder Card(int columns, bool department_code, bool questions_across, int options,
                   bool points_added) {
  LayoutBuilder layout({Flag(department_code), 0, 0, 0, Flag(questions_across), Flag(options == 5),
                        0, Flag(points_added), 0});
  layout.Set(kCardColumnsItem, columns);
  return layout;
}

// Grade (3 positions) in column `column`, the subject code in the two
// after it.
void Identity(LayoutBuilder& layout, int column, int line) {
  layout.At(items::kGrade, column, line).At(items::kSubject, column + 1, line);
}

// The correct answers from `answers`: `blocks` blocks of `per_block`
// questions, `column_move` columns or `line_move` lines apart, each block
// in groups of `per_group` questions `group_line_move` lines apart.
void Questions(LayoutBuilder& layout, int count, Cell answers, int blocks, int per_block,
               int column_move, int line_move, int per_group = 0, int group_line_move = 0) {
  if (per_group == 0) per_group = per_block;
  layout.At(items::kAnswers, answers.column, answers.line).Set(items::kQuestionCount, count);
  layout.Set(items::kBlockCount, blocks).Set(items::kQuestionsPerBlock, per_block);
  layout.Set(items::kBlockColumnMove, column_move).Set(items::kBlockLineMove, line_move);
  layout.Set(items::kGroupsPerBlock, per_block / per_group)
      .Set(items::kQuestionsPerGroup, per_group);
  layout.Set(items::kGroupLineMove, group_line_move);
}

// Written items, one per line, in blocks `line_move` lines apart; each a
// row of integer marks from `integer_column` and of decimal marks from
// `decimal_column`.
void WrittenItems(LayoutBuilder& layout, int count, int blocks, int line_move, int integer_column,
                  int decimal_column, int line, std::initializer_list<int> integer_points,
                  std::initializer_list<int> decimal_tenths) {
  layout.Set(items::kWrittenItemCount, count)
      .Set(items::kWrittenBlockCount, blocks)
      .Set(items::kWrittenItemsPerBlock, (count + blocks - 1) / blocks)
      .Set(items::kWrittenBlockLineMove, line_move);
  layout.PointMarksInOneRow(items::kWrittenIntegerPointMarks, integer_column, line, integer_points);
  layout.PointMarksInOneRow(items::kWrittenDecimalPointMarks, decimal_column, line, decimal_tenths);
}

// 01: a 48-line sheet of 23 columns. Grade, subject code, written full
// marks and a department mark of four along the top ten lines; below, 40
// questions across the card in two rows of twenty, each question a column
// holding its five options, its 'OR' mark and its point marks (1, 2, 4, 8
// and .1, .2, .4, .8, added up).
LayoutRecord Preset01() {
  LayoutBuilder layout = Card(23, false, true, 5, true);
  Identity(layout, 2, 48);
  ScoreDigits(layout, items::kWrittenFullMarks, 6, 48);
  layout.At(items::kDepartment, 10, 48).Set(items::kDepartmentCount, 4);
  Questions(layout, 40, {2, 36}, 2, 20, 0, 18);
  layout.At(items::kOrMarks, 2, 30);
  layout.QuestionPointMarks(items::kIntegerPoints, 2, 28, {1, 2, 4, 8});
  layout.QuestionPointMarks(items::kDecimalPoints, 2, 23, {1, 2, 4, 8});
  return layout.Build();
}

// 02: a 24-line sheet of 73 columns. Grade and subject code at the top
// left, written and other full marks at the top right; 40 questions in
// four blocks of ten along the lower half, each question a line with its
// five options, its 'OR' mark and its point marks (1, 2, 4, 8 and .1, .2,
// .4, .8, added up).
LayoutRecord Preset02() {
  LayoutBuilder layout = Card(73, false, false, 5, true);
  Identity(layout, 2, 24);
  Questions(layout, 40, {2, 12}, 4, 10, 18, 0);
  layout.At(items::kOrMarks, 7, 12);
  layout.QuestionPointMarks(items::kIntegerPoints, 9, 12, {1, 2, 4, 8});
  layout.QuestionPointMarks(items::kDecimalPoints, 14, 12, {1, 2, 4, 8});
  ScoreDigits(layout, items::kWrittenFullMarks, 63, 24);
  ScoreDigits(layout, items::kOtherFullMarks, 67, 24);
  return layout.Build();
}

// 03: a 12-line card of 65 columns. Grade, subject code, written and other
// full marks from column 2; 30 four-option questions in three blocks of
// ten, in groups of five with a line between, each question with one of
// five point marks 1..5 and one of .1 .. .5.
LayoutRecord Preset03() {
  LayoutBuilder layout = Card(65, false, false, 4, false);
  Identity(layout, 2, 12);
  ScoreDigits(layout, items::kWrittenFullMarks, 6, 12);
  ScoreDigits(layout, items::kOtherFullMarks, 10, 12);
  Questions(layout, 30, {14, 12}, 3, 10, 17, 0, 5, 6);
  layout.QuestionPointMarks(items::kIntegerPoints, 19, 12, {1, 2, 3, 4, 5});
  layout.QuestionPointMarks(items::kDecimalPoints, 25, 12, {1, 2, 3, 4, 5});
  return layout.Build();
}

// 04: a 48-line sheet of 46 columns. Grade, subject code and other full
// marks along the top ten lines; 40 five-option questions in two blocks of
// twenty, each with one of the point marks 1..4 and one of .1 .. .4; on
// the right 12 written items with the same marks.
LayoutRecord Preset04() {
  LayoutBuilder layout = Card(46, false, false, 5, false);
  Identity(layout, 2, 48);
  ScoreDigits(layout, items::kOtherFullMarks, 6, 48);
  Questions(layout, 40, {2, 36}, 2, 20, 17, 0);
  layout.QuestionPointMarks(items::kIntegerPoints, 8, 36, {1, 2, 3, 4});
  layout.QuestionPointMarks(items::kDecimalPoints, 13, 36, {1, 2, 3, 4});
  WrittenItems(layout, 12, 1, 0, 36, 41, 36, {1, 2, 3, 4}, {1, 2, 3, 4});
  return layout.Build();
}

// 05: a 12-line card of 74 columns. Grade, subject code and written full
// marks in columns 2-8; 48 five-option questions in four blocks of twelve
// lines, each with one of the point marks 1..4 and one of .1 .. .4.
LayoutRecord Preset05() {
  LayoutBuilder layout = Card(74, false, false, 5, false);
  Identity(layout, 2, 12);
  ScoreDigits(layout, items::kWrittenFullMarks, 6, 12);
  Questions(layout, 48, {10, 12}, 4, 12, 16, 0);
  layout.QuestionPointMarks(items::kIntegerPoints, 16, 12, {1, 2, 3, 4});
  layout.QuestionPointMarks(items::kDecimalPoints, 21, 12, {1, 2, 3, 4});
  return layout.Build();
}

// 06: a 48-line sheet of 53 columns. Grade, subject code and both full
// marks along the top ten lines; 40 five-option questions in two blocks of
// twenty, each with point marks 1, 2, 4, 8, 16 and .1, .2, .4, .8 (added
// up) and its 'OR' mark; on the right 10 written items with the same marks.
LayoutRecord Preset06() {
  LayoutBuilder layout = Card(53, false, false, 5, true);
  Identity(layout, 2, 48);
  ScoreDigits(layout, items::kWrittenFullMarks, 6, 48);
  ScoreDigits(layout, items::kOtherFullMarks, 10, 48);
  Questions(layout, 40, {2, 36}, 2, 20, 20, 0);
  layout.QuestionPointMarks(items::kIntegerPoints, 8, 36, {1, 2, 4, 8, 16});
  layout.QuestionPointMarks(items::kDecimalPoints, 14, 36, {1, 2, 4, 8});
  layout.At(items::kOrMarks, 19, 36);
  WrittenItems(layout, 10, 1, 0, 42, 48, 36, {1, 2, 4, 8, 16}, {1, 2, 4, 8});
  return layout.Build();
}

// 07: a 48-line sheet of 48 columns for high schools. Grade, subject code,
// both full marks and a two-digit department code along the top ten lines;
// 40 five-option questions in two blocks of twenty, in groups of five with
// a line between, each with its 'OR' mark and point marks 1, 2, 4, 8 and
// .1, .2, .4, .8 (added up); on the right 20 written items with the same
// marks in two blocks of ten.
LayoutRecord Preset07() {
  LayoutBuilder layout = Card(48, true, false, 5, true);
  Identity(layout, 2, 48);
  ScoreDigits(layout, items::kWrittenFullMarks, 6, 48);
  ScoreDigits(layout, items::kOtherFullMarks, 10, 48);
  layout.At(items::kDepartment, 14, 48);
  Questions(layout, 40, {2, 36}, 2, 20, 18, 0, 5, 6);
  layout.At(items::kOrMarks, 7, 36);
  layout.QuestionPointMarks(items::kIntegerPoints, 9, 36, {1, 2, 4, 8});
  layout.QuestionPointMarks(items::kDecimalPoints, 14, 36, {1, 2, 4, 8});
  WrittenItems(layout, 20, 2, 12, 38, 43, 36, {1, 2, 4, 8}, {1, 2, 4, 8});
  return layout.Build();
}

}  // namespace answer_key

namespace score {

namespace items = score_items;

// Settings: 일반카드, timing marks at the bottom, 세로방향, 100 in its own
// mark or written "00", a single 0 is zero.
LayoutBuilder Card(int columns, bool hundred_as_00) {
  LayoutBuilder layout({0, 0, 0, 0, 0, 0, Flag(hundred_as_00), 0});
  layout.Set(kCardColumnsItem, columns);
  return layout;
}

// Grade (3 positions), class (two digits, up to 29), subject code (two
// digits) and a number group of `groups` marks in columns 2-8.
void Header(LayoutBuilder& layout, int line, int groups) {
  layout.At(items::kGrade, 2, line);
  layout.At(items::kClass, 3, line)
      .Set(items::kClassDigits, 2)
      .Set(items::kClassFirstDigitMarks, 3);
  layout.At(items::kSubject, 5, line).Set(items::kSubjectFirstDigitMarks, 10);
  layout.At(items::kNumberGroup, 8, line).Set(items::kNumberGroupMarks, groups);
}

// Score block `b` (0-based): `students` students from the integer digits
// at `integer`; a decimal digit two columns right of them and a hundred
// mark at `hundred` where the design has them.
void Block(LayoutBuilder& layout, int b, int students, Cell integer, bool decimal,
           Cell hundred = {0, 0}) {
  const items::ScoreBlockItems& block = items::kScoreBlocks[static_cast<size_t>(b)];
  layout.At(block.integer, integer.column, integer.line).Set(block.students, students);
  if (decimal) layout.At(block.decimal, integer.column + 2, integer.line);
  if (hundred.column != 0) layout.At(block.hundred, hundred.column, hundred.line);
}

// 01: a 12-line card of 51 columns. The header in columns 2-8 with four
// number groups; 20 students two columns apart from column 10, each with
// tens and units and a hundred mark on the bottom line under his tens.
LayoutRecord Preset01() {
  LayoutBuilder layout = Card(51, false);
  Header(layout, 12, 4);
  layout.Set(items::kStudentsPerCard, 20).Set(items::kStudentColumnMove, 2);
  Block(layout, 0, 20, {10, 12}, false, {10, 1});
  return layout.Build();
}

// 02: a 12-line card of 41 columns. The header in columns 2-8 with eight
// number groups; 10 students three columns apart from column 10, each with
// tens, units, tenths and a hundred mark on the bottom line under his tens.
LayoutRecord Preset02() {
  LayoutBuilder layout = Card(41, false);
  Header(layout, 12, 8);
  layout.Set(items::kStudentsPerCard, 10).Set(items::kStudentColumnMove, 3);
  Block(layout, 0, 10, {10, 12}, true, {10, 1});
  return layout.Build();
}

// 03: a 24-line sheet of 41 columns. The header at the top left with three
// number groups; 30 students two columns apart, 15 in the top half from
// column 10 and 15 in the bottom half, each with tens and units; 100 is
// written "00".
LayoutRecord Preset03() {
  LayoutBuilder layout = Card(41, true);
  Header(layout, 24, 3);
  layout.Set(items::kStudentsPerCard, 30).Set(items::kStudentColumnMove, 2);
  Block(layout, 0, 15, {10, 24}, false);
  Block(layout, 1, 15, {10, 12}, false);
  return layout.Build();
}

// 04: a 48-line sheet of 63 columns. The header at the top left with two
// number groups and a department mark of four in column 10; 64 students
// three columns apart in four rows of 16 from column 14, each with tens,
// units and tenths; 100 is written "00".
LayoutRecord Preset04() {
  LayoutBuilder layout = Card(63, true);
  Header(layout, 48, 2);
  layout.At(items::kDepartment, 10, 48).Set(items::kDepartmentCount, 4);
  layout.Set(items::kStudentsPerCard, 64).Set(items::kStudentColumnMove, 3);
  for (int b = 0; b < 4; ++b) Block(layout, b, 16, {14, 48 - 12 * b}, true);
  return layout.Build();
}

}  // namespace score

struct PresetDesign {
  LayoutRecord (*layout)();
  int reader_lines;
};

constexpr PresetDesign kStudentDesigns[] = {
    {student::Preset01, 12}, {student::Preset02, 24}, {student::Preset03, 48},
    {student::Preset04, 12}, {student::Preset05, 12}, {student::Preset06, 24},
    {student::Preset07, 24}, {student::Preset08, 48},
};
constexpr PresetDesign kAnswerKeyDesigns[] = {
    {answer_key::Preset01, 48}, {answer_key::Preset02, 24}, {answer_key::Preset03, 12},
    {answer_key::Preset04, 48}, {answer_key::Preset05, 12}, {answer_key::Preset06, 48},
    {answer_key::Preset07, 48},
};
constexpr PresetDesign kScoreDesigns[] = {
    {score::Preset01, 12},
    {score::Preset02, 12},
    {score::Preset03, 24},
    {score::Preset04, 48},
};

const PresetDesign* DesignOf(CardKindId kind, int number) {
  std::span<const PresetDesign> designs;
  switch (kind) {
    case CardKindId::kStudent:
      designs = kStudentDesigns;
      break;
    case CardKindId::kAnswerKey:
      designs = kAnswerKeyDesigns;
      break;
    case CardKindId::kScore:
      designs = kScoreDesigns;
      break;
  }
  if (number < 1 || number > static_cast<int>(designs.size())) return nullptr;
  return &designs[static_cast<size_t>(number - 1)];
}

}  // namespace

LayoutRecord PresetLayout(CardKindId kind, int number) {
  const PresetDesign* design = DesignOf(kind, number);
  return design != nullptr ? design->layout() : LayoutRecord{};
}

int PresetReaderLines(CardKindId kind, int number) {
  const PresetDesign* design = DesignOf(kind, number);
  return design != nullptr ? design->reader_lines : 0;
}

}  // namespace tallyo
