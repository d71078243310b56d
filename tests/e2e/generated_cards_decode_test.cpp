// Cards written by the generator from the layout description and read back
// by the decoder through the simulator and the driver agree field by field,
// for layouts that exercise both timing-mark edges, both directions of every
// field, one- and two-digit classes and departments, 4 and 5 options and
// both ways of writing per-question scores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/layout_items.h"
#include "core/settings.h"
#include "student/student_card_decoder.h"
#include "support/generated_card_checks.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"
#include "varnel.h"

namespace tallyo {
namespace {

namespace items = student_items;
using cardgen::GeneratedCard;

// The same reader type is given to the simulator and to OmrOpen.
constexpr int kReaderType = 7;

// The demo card turned half round: timing marks at the top, so every column
// and line is mirrored and the fields are read the other way.
LayoutRecord MirroredDemoLayout() {
  LayoutRecord layout = DemoStudentLayout();
  // Byte 1 set to 1 marks the card as turned half round, and every start cell gathered below is
  // then mirrored to match.
  layout.bytes[1] = 1;
  // Columns are mirrored over this count: column c becomes columns + 1 - c, so on a 40-column card
  // column 2 becomes 39.
  const int columns = layout.Item(kCardColumnsItem);
  // The start cells of every absence mark, every field and all three answer blocks are gathered,
  // so that no part of the card is left unmirrored.
  std::vector<CellItems> starts;
  for (const auto& mark : items::kAbsenceMarks) starts.push_back(mark.cell);
  for (const FieldItems& field :
       {items::kDepartment, items::kGrade, items::kClass, items::kNumber, items::kSubject,
        items::kWrittenScore.integer, items::kWrittenScore.decimal, items::kOtherScore.integer,
        items::kOtherScore.decimal, items::kIntegerPointMarks.start,
        items::kDecimalPointMarks.start}) {
    starts.push_back(StartOf(field));
  }
  for (int block = 0; block < 3; ++block) starts.push_back(items::kAnswerBlocks[block]);
  for (const CellItems& start : starts) {
    // A column of 0 stays 0 and is not turned into columns + 1.
    if (layout.Item(start.column) != 0) {
      layout.SetItem(start.column, columns + 1 - layout.Item(start.column));
    }
    layout.SetItem(start.line, kSheetLines + 1 - layout.Item(start.line));
  }
  return layout;
}

// Everything written along lines: two-digit department, one-digit class of
// 12 positions, 4 options per question arranged across, per-question scores
// of two rows of two marks each, added up.
LayoutRecord AcrossLayout() {
  LayoutRecord layout;
  const uint8_t settings[9] = {1, 0, 1, 1, 1, 0, 1, 1, 1};
  // The first nine bytes are set straight from this table, before any item is written.
  for (int i = 0; i < 9; ++i) layout.bytes[static_cast<size_t>(i)] = settings[i];
  // With 50 questions in blocks of 20, the three answer blocks hold 20, 20 and 10 questions. The
  // point marks add up: 1, 2, 4 and 8 give 0 to 15 whole points, and 2 and 5 give 0, 2, 5 or 7
  // tenths.
  const std::pair<LayoutItem, int> values[] = {
      {kCardColumnsItem, 40},
      {items::kAbsenceMarks[0].cell.column, 26},
      {items::kAbsenceMarks[0].cell.line, 48},
      {items::kAbsenceMarks[1].cell.column, 26},
      {items::kAbsenceMarks[1].cell.line, 47},
      {items::kAbsenceMarks[2].cell.column, 26},
      {items::kAbsenceMarks[2].cell.line, 46},
      {items::kAbsenceMarks[3].cell.column, 26},
      {items::kAbsenceMarks[3].cell.line, 45},
      {items::kAbsenceMarks[4].cell.column, 26},
      {items::kAbsenceMarks[4].cell.line, 44},
      {items::kDepartment.column, 2},
      {items::kDepartment.line, 37},
      {items::kGrade.column, 2},
      {items::kGrade.line, 48},
      {items::kClass.column, 2},
      {items::kClass.line, 46},
      {items::kClassDigits, 1},
      {items::kClassFirstDigitMarks, 12},
      {items::kNumber.column, 2},
      {items::kNumber.line, 43},
      {items::kSubject.column, 2},
      {items::kSubject.line, 40},
      {items::kQuestionCount, 50},
      {items::kQuestionsPerBlock, 20},
      {items::kAnswerBlocks[0].column, 2},
      {items::kAnswerBlocks[0].line, 34},
      {items::kAnswerBlocks[1].column, 2},
      {items::kAnswerBlocks[1].line, 28},
      {items::kAnswerBlocks[2].column, 2},
      {items::kAnswerBlocks[2].line, 22},
      {items::kWrittenScore.integer.column, 14},
      {items::kWrittenScore.integer.line, 48},
      {items::kWrittenScore.decimal.column, 14},
      {items::kWrittenScore.decimal.line, 46},
      {items::kOtherScore.integer.column, 14},
      {items::kOtherScore.integer.line, 44},
      {items::kOtherScore.decimal.column, 14},
      {items::kOtherScore.decimal.line, 42},
      {items::kScoredQuestionCount, 8},
      {items::kScoredBlockCount, 2},
      {items::kScoredQuestionsPerBlock, 4},
      {items::kScoredBlockColumnMove, 8},
      {items::kIntegerPointMarks.start.column, 2},
      {items::kIntegerPointMarks.start.line, 15},
      {items::kIntegerPointMarks.start.skip_column, 1},
      {items::kIntegerPointMarks.total, 4},
      {items::kIntegerPointMarks.rows, 2},
      {items::kIntegerPointMarks.per_row, 2},
      {items::kIntegerPointMarks.points[0], 1},
      {items::kIntegerPointMarks.points[1], 2},
      {items::kIntegerPointMarks.points[2], 4},
      {items::kIntegerPointMarks.points[3], 8},
      {items::kDecimalPointMarks.start.column, 2},
      {items::kDecimalPointMarks.start.line, 12},
      {items::kDecimalPointMarks.start.skip_column, 1},
      {items::kDecimalPointMarks.total, 2},
      {items::kDecimalPointMarks.rows, 1},
      {items::kDecimalPointMarks.per_row, 2},
      {items::kDecimalPointMarks.points[0], 2},
      {items::kDecimalPointMarks.points[1], 5},
  };
  for (const auto& [item, value] : values) layout.SetItem(item, value);
  return layout;
}

// One layout to decode: its name for the trace, the record itself, and the school kind it is read
// with.
struct LayoutCase {
  const char* name;
  LayoutRecord layout;
  int school_kind;
  // In the across layout, 127 is written as 1+2+8 and 5+2, 152 as 1+2+4+8 and 2, and 150 as all
  // four integer marks and no decimal mark.
  std::vector<int> per_question_scores;  // tenths, for one card written from scores
};

TEST(GeneratedCardsDecode, EveryFieldReadsBackAsWritten) {
  const LayoutCase cases[] = {
      {"demo", DemoStudentLayout(), 0, {95, 0, 25, 90, 5}},
      {"mirrored demo, high school", MirroredDemoLayout(), 1, {10, 45}},
      {"across, two-digit department", AcrossLayout(), 1, {127, 152, 0, 7, 2, 60, 150, 5}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    cardgen::StackOptions options;
    options.count = 60;
    options.seed = 7;
    options.fault_fraction = 0.5;
    options.department = 3;
    options.subject = 42;
    options.students_per_class = 4;
    std::vector<GeneratedCard> stack = cardgen::GenerateStudentCardStack(c.layout, options);
    // The extra card copies the first generated one, with its absence and point marks cleared. It
    // then gets the marks PointMarksForScore finds for each listed score, so scores go through
    // marks and back through the decoder.
    GeneratedCard by_scores = stack.front();
    by_scores.content.absence = 0;
    by_scores.content.integer_point_marks.fill(0);
    by_scores.content.decimal_point_marks.fill(0);
    for (size_t q = 0; q < c.per_question_scores.size(); ++q) {
      auto marks = cardgen::PointMarksForScore(c.layout, c.per_question_scores[q]);
      // The optional is empty when the layout has no set of marks that adds up to this score, and
      // the case fails.
      ASSERT_TRUE(marks) << c.per_question_scores[q];
      by_scores.content.integer_point_marks[q] = marks->first;
      by_scores.content.decimal_point_marks[q] = marks->second;
    }
    // Appended last, so it is the last sheet read; the per-question check below relies on that.
    stack.push_back(by_scores);
    std::vector<Sheet> sheets;
    for (const GeneratedCard& card : stack) {
      sheets.push_back(cardgen::MarkStudentCard(c.layout, card.content));
    }
    // The simulator hands the sheets out in stack order, so card i read here is stack[i].
    testing::ReaderSimulator reader(kReaderType, sheets);
    // OmrOpen returns 0 when the driver has opened the simulated reader.
    ASSERT_EQ(OmrOpen(VARNEL_CALLER_ID, kReaderType, reader.port_code(), 2, 0, 1, 0), 0);
    StudentSelection selection{1, 1, 1, "1"};
    StudentReadingOptions reading;
    reading.front_blank_is_zero = false;
    for (size_t i = 0; i < stack.size(); ++i) {
      SCOPED_TRACE("card " + std::to_string(i + 1));
      char message[VARNEL_MESSAGE_SIZE] = {};
      // OmrRead takes one sheet of the layout's column count and returns a negative value with
      // text in message when it fails. DriverSheetMarks then gives that sheet's marks to the
      // decoder.
      ASSERT_GE(OmrRead(c.layout.Item(kCardColumnsItem), message), 0) << message;
      DecodedStudentCard decoded =
          DecodeStudentCard(DriverSheetMarks(), c.layout, selection, c.school_kind, false, reading);
      testing::ExpectStudentCardAsWritten(c.layout, stack[i].content, decoded, c.school_kind);
      // Only the appended card carries the listed scores. PerQuestionScore takes 1-based question
      // numbers and answers in tenths.
      if (i + 1 == stack.size()) {
        for (size_t q = 0; q < c.per_question_scores.size(); ++q) {
          EXPECT_EQ(decoded.PerQuestionScore(static_cast<int>(q) + 1), c.per_question_scores[q]);
        }
      }
    }
    // The driver is closed at the end of each case, so the next case's OmrOpen starts on a fresh
    // simulator.
    OmrClose();
  }
}

}  // namespace
}  // namespace tallyo
