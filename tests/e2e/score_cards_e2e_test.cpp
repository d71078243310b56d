// A stack of generated score cards, some faulty on purpose, read through the
// reader simulator on a pseudo-terminal by the real read loop and the score
// card checks, then saved as the student scores file, for a middle school
// and for a high school. The expected questions and file are worked out
// here from what was written on the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_items.h"
#include "core/read_loop.h"
#include "core/reading_layout.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "score_layouts.h"
#include "scores/score_card_decoder.h"
#include "scores/score_card_list.h"
#include "scores/student_scores_file.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/score_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

using cardgen::GeneratedScoreCard;
using cardgen::ScoreCardFault;
using testing::ReaderSimulator;
using testing::ScriptedDialogs;
using testing::TempFolder;

// Grade, department and subject are used to generate the stack, to make the screen's selection and
// to write each expected file row.
constexpr int kGrade = 2;
constexpr int kDepartment = 3;
constexpr int kSubject = 7;
constexpr int kScoreKind = 3;  // "수행평가 영역별 점수", letter D

// The file writes class and subject as two digits, so 7 becomes "07".
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Points from tenths as the file writes them: 85.5, 100, 0.
std::string Points(int tenths) {
  // Whole points come first, and ".tenth" is added only when the tenth is not zero, so 855 gives
  // "85.5" and 1000 gives "100" with no ".0".
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

// What the run should show and save: dialog captions in order, the exact file text, and how many
// cards are entered.
struct ExpectedReading {
  std::vector<std::string> captions;
  std::string file;
  int entered = 0;
};

// Walks the stack through the checks in their order, answering every
// question with the truth: the class the card belongs to, the score that
// was meant, and "go on" after every refused card.
ExpectedReading PlanReading(const LayoutRecord& layout,
                            const std::vector<GeneratedScoreCard>& stack, int school_kind,
                            ScriptedDialogs& dialogs) {
  // Student numbers stop at 75, so a card never holds more than 75 slots.
  const int per_card = std::min(layout.Item(score_items::kStudentsPerCard), 75);
  ExpectedReading expected;
  std::vector<int> keys;
  int row = 0;
  for (const GeneratedScoreCard& generated : stack) {
    const cardgen::ScoreCardContent& card = generated.content;
    // A refused card shows an 알림 notice, and the scripted answer goes on to the next card.
    auto go_on = [&] {
      expected.captions.push_back("알림");
      dialogs.yes_no.push_back(true);
    };
    // A blank or out-of-range class digit is asked for first, and the answer is the class the card
    // was meant for; the card then goes through the remaining checks.
    if (generated.fault == ScoreCardFault::kBlankClassDigit ||
        generated.fault == ScoreCardFault::kClassOutOfRange) {
      expected.captions.push_back("반 오류");
      dialogs.card_edits.push_back(std::to_string(generated.intended_class));
    }
    // A card's numbers start at number_group * per_card + 1 and end at 75 at most. With 25 per
    // card, group 2 covers 51 to 75.
    const int start = card.number_group * per_card + 1;
    const int end = std::min(start + per_card - 1, 75);
    // The key is class * 100 + start, for example 326 for class 3 from number 26. Keys cannot
    // collide because start stays at or below 75.
    const int key = generated.intended_class * 100 + start;
    // A group that starts beyond 75, or a class and group already entered, is refused.
    if (start > 75 || std::count(keys.begin(), keys.end(), key) > 0) {
      go_on();
      continue;
    }
    // The caption names the student number and the score's tenths / 100 digit, followed by a space
    // for blank units or "*" for two marks. With start 26, slot 4 and 855, it reads "29번 점수 표기
    // 오류(8 )". The answer is the meant score.
    if (generated.fault == ScoreCardFault::kBlankScoreUnits ||
        generated.fault == ScoreCardFault::kTwoMarksScore) {
      const int tenths = card.scores[static_cast<size_t>(generated.faulty_slot - 1)];
      expected.captions.push_back(
          std::to_string(start + generated.faulty_slot - 1) + "번 점수 표기 오류(" +
          std::to_string(tenths / 100) +
          (generated.fault == ScoreCardFault::kBlankScoreUnits ? " " : "*") + ")");
      dialogs.inputs.push_back(Points(tenths));
    }
    keys.push_back(key);
    // Each row is C, a running row number, the department for a high school only, grade, two-digit
    // class, two-digit subject, D, and the first and last student number.
    expected.file += "C," + std::to_string(++row);
    if (school_kind == 1) expected.file += "," + std::to_string(kDepartment);
    expected.file += "," + std::to_string(kGrade) + "," + TwoDigits(generated.intended_class) +
                     "," + TwoDigits(kSubject) + ",D," + std::to_string(start) + "," +
                     std::to_string(end);
    // Every card writes per_card score fields. A slot past the last number, or with a negative
    // score, leaves its field empty.
    for (int slot = 1; slot <= per_card; ++slot) {
      const int tenths = card.scores[static_cast<size_t>(slot - 1)];
      expected.file += ",";
      if (start + slot - 1 <= end && tenths >= 0) expected.file += Points(tenths);
    }
    expected.file += "\r\n";
  }
  // The empty hopper: the driver's "no paper" text, and the user stops.
  expected.captions.push_back("알림");
  // The no-paper notice is answered "no", which ends the read loop.
  dialogs.yes_no.push_back(false);
  expected.entered = row;
  return expected;
}

void ReadAndSave(const LayoutRecord& written_layout, int school_kind, uint64_t seed) {
  TempFolder folder;
  ASSERT_TRUE(PrepareDemoProgramFolder(folder.path(), school_kind));
  {
    // The given layout is written over the demo's score record through a writable copy, so the
    // reading below loads it from CARD.CFG like the program does.
    LayoutRecord buffer = written_layout;
    RecordFile file(folder.File("CARD.CFG"), kRecordSize, buffer.bytes.data());
    file.Open();
    ASSERT_EQ(file.WriteRecord(CardKindOf(CardKindId::kScore).record), 1);
    file.Close();
  }
  CardConfig().set_name(folder.File("CARD.CFG"));
  // SchoolKind is a global; it is set for this run and put back to 0 at the end.
  SchoolKind = school_kind;
  InitSettings();
  const LayoutRecord layout = LoadForReading(CardKindId::kScore);

  cardgen::ScoreStackOptions stack_options;
  stack_options.count = 30;
  stack_options.seed = seed;
  stack_options.fault_fraction = 0.5;
  stack_options.grade = kGrade;
  stack_options.department = kDepartment;
  stack_options.subject = kSubject;
  stack_options.students_per_class = 30;
  const std::vector<GeneratedScoreCard> stack =
      cardgen::GenerateScoreCardStack(layout, stack_options);
  std::vector<Sheet> sheets;
  for (const GeneratedScoreCard& card : stack) {
    sheets.push_back(cardgen::MarkScoreCard(layout, card.content));
  }
  // Every kind of fault is in the stack.
  for (ScoreCardFault fault :
       {ScoreCardFault::kBlankScoreUnits, ScoreCardFault::kTwoMarksScore,
        ScoreCardFault::kBlankClassDigit, ScoreCardFault::kClassOutOfRange,
        ScoreCardFault::kNumberGroupBeyond, ScoreCardFault::kDuplicateCard}) {
    // The seed must produce every fault kind; otherwise part of the plan would go untested.
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [&](const GeneratedScoreCard& c) {
      return c.fault == fault;
    })) << static_cast<int>(fault);
  }

  ScriptedDialogs dialogs;
  // The plan fills the scripted dialog queues before the loop starts, so the answers are taken in
  // the same order as the checks ask.
  ExpectedReading expected = PlanReading(layout, stack, school_kind, dialogs);
  ReaderSimulator reader(Reader.type, sheets, Reader.port + 1);

  ScoreCardList list(ScoreStudentsPerCard(layout));
  CardSelection selection;
  selection.grade = kGrade;
  // A middle school reads with department 1, and only a high school uses the stack's department.
  selection.department = school_kind == 1 ? kDepartment : 1;
  selection.department_text = std::to_string(selection.department);
  selection.subject = kSubject;
  ReadLoopSteps steps;
  steps.column_count = layout.Item(kCardColumnsItem);
  steps.decode_sheet = [&] { return DecodeScoreCard(DriverSheetMarks(), layout, selection, list); };
  ASSERT_TRUE(RunReadLoop(steps));

  std::vector<std::string> captions;
  for (const auto& shown : dialogs.shown) captions.push_back(shown.caption);
  // Captions are compared in order, so a question asked early, late or twice fails the test.
  EXPECT_EQ(captions, expected.captions);
  // Empty queues show that every scripted answer was used.
  EXPECT_TRUE(dialogs.yes_no.empty());
  EXPECT_TRUE(dialogs.card_edits.empty());
  EXPECT_TRUE(dialogs.inputs.empty());
  ASSERT_EQ(list.Count(), expected.entered);

  const FilePath saved = folder.File("scores.CSV");
  // The save dialog takes its file name from this queue.
  dialogs.save_files.push_back(saved);
  ASSERT_TRUE(SaveScoresFile(list, selection, kScoreKind));
  EXPECT_EQ(folder.Read("scores.CSV"), expected.file);
  CardConfig().Close();
  SchoolKind = 0;
}

TEST(ScoreCardsEndToEnd, MiddleSchoolStackIsSavedExactly) {
  // The middle school and the high school cases use different seeds, so they read different
  // stacks.
  ReadAndSave(DemoScoreLayout(), 0, 1);
}

TEST(ScoreCardsEndToEnd, HighSchoolStackWithDepartmentMarksIsSavedExactly) {
  ReadAndSave(testing::AcrossScoreLayout(), 1, 2);
}

}  // namespace
}  // namespace tallyo
