// Answer-key cards written by the generator from the layout description and
// read back through the simulator and the driver agree field by field, for
// layouts that exercise both timing-mark edges, both directions of every
// field, both department forms, 4 and 5 options, groups of questions, rows
// of point marks and both ways of counting point marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answerkey/answer_key_card_decoder.h"
#include "core/layout_items.h"
#include "support/generated_card_checks.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/answer_key_card_stack.h"
#include "tools/demo/demo_program_folder.h"
#include "varnel.h"

namespace tallyo {
namespace {

namespace items = answer_key_items;
using cardgen::GeneratedAnswerKeyCard;

constexpr int kReaderType = 7;

// The demo card turned half round: timing marks at the top, so every column
// and line is mirrored and the fields are read the other way.
LayoutRecord MirroredDemoLayout() {
  LayoutRecord layout = DemoAnswerKeyLayout();
  layout.bytes[1] = 1;
  const int columns = layout.Item(kCardColumnsItem);
  std::vector<CellItems> starts = {items::kAnswers, items::kOrMarks};
  for (const FieldItems& field :
       {items::kDepartment, items::kGrade, items::kSubject, items::kWrittenFullMarks.integer,
        items::kWrittenFullMarks.decimal, items::kOtherFullMarks.integer,
        items::kOtherFullMarks.decimal, items::kIntegerPoints.start, items::kDecimalPoints.start,
        items::kWrittenIntegerPointMarks.start, items::kWrittenDecimalPointMarks.start}) {
    starts.push_back(StartOf(field));
  }
  for (const CellItems& start : starts) {
    if (layout.Item(start.column) != 0) {
      layout.SetItem(start.column, columns + 1 - layout.Item(start.column));
    }
    layout.SetItem(start.line, kSheetLines + 1 - layout.Item(start.line));
  }
  return layout;
}

// Everything written along lines: a two-digit department code, 4 options per
// question with the questions across the card in groups of 5, point marks
// added up, written items of two rows of two marks.
LayoutRecord AcrossLayout() {
  LayoutRecord layout;
  const uint8_t settings[9] = {1, 0, 1, 1, 1, 0, 1, 1, 1};
  for (int i = 0; i < 9; ++i) layout.bytes[static_cast<size_t>(i)] = settings[i];
  const std::pair<LayoutItem, int> values[] = {
      {kCardColumnsItem, 60},
      // Header: grade, department code and subject from column 2, full marks
      // from column 14, every digit on a line of its own.
      {items::kGrade.column, 2},
      {items::kGrade.line, 48},
      {items::kDepartment.column, 2},
      {items::kDepartment.line, 46},
      {items::kSubject.column, 2},
      {items::kSubject.line, 43},
      {items::kWrittenFullMarks.integer.column, 14},
      {items::kWrittenFullMarks.integer.line, 48},
      {items::kWrittenFullMarks.decimal.column, 14},
      {items::kWrittenFullMarks.decimal.line, 46},
      {items::kOtherFullMarks.integer.column, 14},
      {items::kOtherFullMarks.integer.line, 44},
      {items::kOtherFullMarks.decimal.column, 14},
      {items::kOtherFullMarks.decimal.line, 42},
      // 30 questions: 2 blocks 6 lines apart, 3 groups of 5 questions 6
      // columns apart in each; answers from column 2, point marks from 24
      // and 42, 'OR' marks a line below the answers.
      {items::kQuestionCount, 30},
      {items::kBlockCount, 2},
      {items::kQuestionsPerBlock, 15},
      {items::kBlockLineMove, 6},
      {items::kGroupsPerBlock, 3},
      {items::kQuestionsPerGroup, 5},
      {items::kGroupColumnMove, 6},
      {items::kAnswers.column, 2},
      {items::kAnswers.line, 38},
      {items::kOrMarks.column, 2},
      {items::kOrMarks.line, 34},
      {items::kIntegerPoints.start.column, 24},
      {items::kIntegerPoints.start.line, 38},
      {items::kIntegerPoints.count, 3},
      {items::kIntegerPoints.points[0], 1},
      {items::kIntegerPoints.points[1], 2},
      {items::kIntegerPoints.points[2], 4},
      {items::kDecimalPoints.start.column, 42},
      {items::kDecimalPoints.start.line, 38},
      {items::kDecimalPoints.count, 2},
      {items::kDecimalPoints.points[0], 3},
      {items::kDecimalPoints.points[1], 5},
      // 6 written items, 2 blocks 8 lines apart, items 2 columns apart.
      {items::kWrittenItemCount, 6},
      {items::kWrittenBlockCount, 2},
      {items::kWrittenItemsPerBlock, 3},
      {items::kWrittenBlockLineMove, 8},
      {items::kWrittenIntegerPointMarks.start.column, 2},
      {items::kWrittenIntegerPointMarks.start.line, 24},
      {items::kWrittenIntegerPointMarks.start.skip_column, 1},
      {items::kWrittenIntegerPointMarks.total, 4},
      {items::kWrittenIntegerPointMarks.rows, 2},
      {items::kWrittenIntegerPointMarks.per_row, 2},
      {items::kWrittenIntegerPointMarks.points[0], 1},
      {items::kWrittenIntegerPointMarks.points[1], 2},
      {items::kWrittenIntegerPointMarks.points[2], 4},
      {items::kWrittenIntegerPointMarks.points[3], 8},
      {items::kWrittenDecimalPointMarks.start.column, 2},
      {items::kWrittenDecimalPointMarks.start.line, 21},
      {items::kWrittenDecimalPointMarks.start.skip_column, 1},
      {items::kWrittenDecimalPointMarks.total, 3},
      {items::kWrittenDecimalPointMarks.rows, 1},
      {items::kWrittenDecimalPointMarks.per_row, 3},
      {items::kWrittenDecimalPointMarks.points[0], 1},
      {items::kWrittenDecimalPointMarks.points[1], 2},
      {items::kWrittenDecimalPointMarks.points[2], 5},
  };
  for (const auto& [item, value] : values) layout.SetItem(item, value);
  return layout;
}

struct LayoutCase {
  const char* name;
  LayoutRecord layout;
  int school_kind;
};

TEST(GeneratedAnswerKeyCardsDecode, EveryFieldReadsBackAsWritten) {
  const LayoutCase cases[] = {
      {"demo", DemoAnswerKeyLayout(), 0},
      {"demo, high school", DemoAnswerKeyLayout(), 1},
      {"mirrored demo, high school", MirroredDemoLayout(), 1},
      {"across, department code", AcrossLayout(), 1},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    cardgen::AnswerKeyStackOptions options;
    options.count = 30;
    options.seed = 11;
    options.fault_fraction = 0.5;
    options.grade = 2;
    options.department = 3;
    const std::vector<GeneratedAnswerKeyCard> stack =
        cardgen::GenerateAnswerKeyCardStack(c.layout, options);
    std::vector<Sheet> sheets;
    for (const auto& card : stack)
      sheets.push_back(cardgen::MarkAnswerKeyCard(c.layout, card.content));
    testing::ReaderSimulator reader(kReaderType, sheets);
    ASSERT_EQ(OmrOpen(VARNEL_CALLER_ID, kReaderType, reader.port_code(), 2, 0, 1, 0), 0);
    const AnswerKeySelection selection{
        .grade = 2, .department = options.department, .department_text = "3"};
    for (size_t i = 0; i < stack.size(); ++i) {
      SCOPED_TRACE("card " + std::to_string(i + 1));
      char message[VARNEL_MESSAGE_SIZE] = {};
      ASSERT_GE(OmrRead(c.layout.Item(kCardColumnsItem), message), 0) << message;
      const AnswerKeySheetReading reading =
          ReadAnswerKeySheet(DriverSheetMarks(), c.layout, selection, c.school_kind, false);
      testing::ExpectAnswerKeyCardAsWritten(c.layout, stack[i].content, reading, c.school_kind,
                                            options.department);
    }
    OmrClose();
  }
}

}  // namespace
}  // namespace tallyo
