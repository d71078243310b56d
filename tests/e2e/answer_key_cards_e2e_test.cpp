// A stack of generated answer-key cards, some faulty on purpose, read through
// the reader simulator on a pseudo-terminal by the real read loop and the
// decoder, then saved as the answer-key file, at a middle and at a high
// school. The expected questions and file are worked out here from what was
// written on the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "answerkey/answer_key_card_decoder.h"
#include "answerkey/answer_key_card_list.h"
#include "answerkey/answer_key_file.h"
#include "answerkey/answer_key_layout.h"
#include "core/card_kinds.h"
#include "core/layout_items.h"
#include "core/read_loop.h"
#include "core/reading_layout.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/answer_key_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

namespace items = answer_key_items;
using cardgen::AnswerKeyCardContent;
using cardgen::AnswerKeyFault;
using cardgen::GeneratedAnswerKeyCard;
using testing::ReaderSimulator;
using testing::ScriptedDialogs;
using testing::TempFolder;

constexpr int kGrade = 2;

// Points from tenths as the file writes them: 12.5, 3, 0.
std::string Points(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

// The options of a set: one digit bare, several joined by commas and quoted.
std::string AnswerField(int answer_set) {
  std::string digits;
  for (int option = 0; option < 5; ++option) {
    if ((answer_set & (1 << option)) == 0) continue;
    if (!digits.empty()) digits += ',';
    digits += static_cast<char>('1' + option);
  }
  return digits.find(',') == std::string::npos ? digits : "\"" + digits + "\"";
}

// What the marks of a part are worth: the sum of the marked marks' points.
int MarkedTenths(uint64_t marks, const std::vector<int>& values) {
  int tenths = 0;
  for (size_t m = 0; m < values.size(); ++m) {
    if (marks & (uint64_t{1} << m)) tenths += values[m];
  }
  return tenths;
}

// The "A" line of an entered card after its row number and department field.
std::string ExpectedLineTail(const LayoutRecord& layout, const AnswerKeyCardContent& card) {
  const cardgen::PointMarkValues question_values = cardgen::QuestionPointValues(layout);
  const cardgen::PointMarkValues item_values = cardgen::WrittenItemPointValues(layout);
  int last_answered = 0;
  for (int q = 1; q <= 60; ++q) {
    if (card.answers[q - 1] != 0) last_answered = q;
  }
  std::string answers, points, kinds;
  int choice_total = 0;
  int inherited = 0;
  for (int q = 1; q <= 60; ++q) {
    const int answer_set = card.answers[q - 1];
    if (answer_set == 0) {
      answers += q < last_answered ? ",\"1,2,3,4,5\"" : ",";
      points += q < last_answered ? ",0" : ",";
      kinds += q < last_answered ? ",4" : ",0";
      continue;
    }
    const int marked = MarkedTenths(card.integer_point_marks[q - 1], question_values.integer) +
                       MarkedTenths(card.decimal_point_marks[q - 1], question_values.decimal);
    if (marked > 0) inherited = marked;
    choice_total += inherited;
    answers += "," + AnswerField(answer_set);
    points += "," + Points(inherited);
    const bool several = (answer_set & (answer_set - 1)) != 0;
    kinds += !several ? ",0" : card.or_marks[q - 1] ? ",2" : ",1";
  }
  const int items_on_card = std::min(layout.Item(items::kWrittenItemCount), 20);
  int written_total = std::max(card.written_full_marks, 0);
  std::string written = ",1," + std::to_string(items_on_card);
  for (int g = 0; g < items_on_card; ++g) {
    const int item = MarkedTenths(card.written_integer_marks[g], item_values.integer) +
                     MarkedTenths(card.written_decimal_marks[g], item_values.decimal);
    written_total += item;
    written += "," + (item == 0 ? std::string() : Points(item));
  }
  const int other_total = std::max(card.other_full_marks, 0);
  char subject[8];
  std::snprintf(subject, sizeof subject, "%02d", card.subject);
  return std::to_string(kGrade) + "," + subject + ",1,60" + answers + points + kinds + "," +
         Points(choice_total) + written + "," + Points(written_total) + "," + Points(other_total) +
         ",0," + Points(choice_total + written_total + other_total);
}

struct ExpectedReading {
  std::vector<std::string> captions;
  std::string file;
  int entered = 0;
};

// Walks the stack through the questions in their order, answering each with
// the truth: Yes to the grade question, the right subject and full marks
// typed, Yes to go on after a refused card; No at the empty hopper.
ExpectedReading PlanReading(const LayoutRecord& layout,
                            const std::vector<GeneratedAnswerKeyCard>& stack,
                            const std::string& department_field, ScriptedDialogs& dialogs) {
  ExpectedReading expected;
  std::set<int> subjects;
  std::vector<std::string> tails;
  for (const GeneratedAnswerKeyCard& generated : stack) {
    const AnswerKeyCardContent& card = generated.content;
    auto ask = [&](const char* caption, bool answer) {
      expected.captions.push_back(caption);
      dialogs.yes_no.push_back(answer);
    };
    auto edit = [&](const char* caption, std::string typed) {
      expected.captions.push_back(caption);
      dialogs.card_edits.push_back(std::move(typed));
    };
    switch (generated.fault) {
      case AnswerKeyFault::kOtherGrade:
        ask("수정 확인", true);
        break;
      case AnswerKeyFault::kBlankSubjectDigit:
        edit("과목코드 오류", std::to_string(card.subject));
        break;
      case AnswerKeyFault::kTwoMarksFullMarks:
        edit("서술형 만점 오류", Points(card.written_full_marks));
        break;
      case AnswerKeyFault::kMissingFirstPoints:
      case AnswerKeyFault::kTwoPointMarks:
      case AnswerKeyFault::kDecimalAboveNine:
        ask("알림", true);  // "카드 작성 오류": not entered, reading goes on
        continue;
      default:
        break;
    }
    if (!subjects.insert(card.subject).second) {
      ask("알림", true);  // the subject is on the screen already
      continue;
    }
    tails.push_back(ExpectedLineTail(layout, card));
  }
  // The empty hopper: the driver's "no paper" text, and the user stops.
  expected.captions.push_back("알림");
  dialogs.yes_no.push_back(false);

  for (size_t i = 0; i < tails.size(); ++i) {
    expected.file += "A," + std::to_string(i + 1) + department_field + "," + tails[i] + "\r\n";
  }
  expected.entered = static_cast<int>(tails.size());
  return expected;
}

void ReadAndSaveStack(int school_kind) {
  TempFolder folder;
  ASSERT_TRUE(PrepareDemoProgramFolder(folder.path(), school_kind));
  CardConfig().set_name(folder.File("CARD.CFG"));
  SchoolKind = school_kind;
  InitSettings();
  const LayoutRecord layout = LoadForReading(CardKindId::kAnswerKey);

  cardgen::AnswerKeyStackOptions stack_options;
  stack_options.count = 60;
  stack_options.seed = 20261213 + static_cast<uint64_t>(school_kind);
  stack_options.fault_fraction = 0.5;
  stack_options.grade = kGrade;
  stack_options.department = 3;
  stack_options.first_subject = 5;
  const std::vector<GeneratedAnswerKeyCard> stack =
      cardgen::GenerateAnswerKeyCardStack(layout, stack_options);
  std::vector<Sheet> sheets;
  for (const auto& card : stack) sheets.push_back(cardgen::MarkAnswerKeyCard(layout, card.content));
  // Every kind of fault is in the stack.
  for (AnswerKeyFault fault :
       {AnswerKeyFault::kMissingFirstPoints, AnswerKeyFault::kTwoPointMarks,
        AnswerKeyFault::kDecimalAboveNine, AnswerKeyFault::kBlankSubjectDigit,
        AnswerKeyFault::kOtherGrade, AnswerKeyFault::kTwoMarksFullMarks,
        AnswerKeyFault::kDuplicateSubject}) {
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [&](const GeneratedAnswerKeyCard& c) {
      return c.fault == fault;
    })) << static_cast<int>(fault);
  }

  const AnswerKeySelection selection{.grade = kGrade,
                                     .department = school_kind == 1 ? 3 : 1,
                                     .department_text = school_kind == 1 ? "3" : "1"};
  ScriptedDialogs dialogs;
  const ExpectedReading expected =
      PlanReading(layout, stack, school_kind == 1 ? ",3" : "", dialogs);
  ReaderSimulator reader(Reader.type, sheets, Reader.port + 1);

  AnswerKeyCardList list(AnswerKeyWrittenItemCount(layout));
  ReadLoopSteps steps;
  steps.column_count = layout.Item(kCardColumnsItem);
  steps.decode_sheet = [&] {
    return DecodeAnswerKeyCard(DriverSheetMarks(), list, selection, layout);
  };
  ASSERT_TRUE(RunReadLoop(steps));

  std::vector<std::string> captions;
  for (const auto& shown : dialogs.shown) captions.push_back(shown.caption);
  EXPECT_EQ(captions, expected.captions);
  EXPECT_TRUE(dialogs.yes_no.empty());
  EXPECT_TRUE(dialogs.card_edits.empty());
  ASSERT_EQ(list.Count(), expected.entered);

  const FilePath saved = folder.File("key.CSV");
  dialogs.save_files.push_back(saved);
  ASSERT_TRUE(SaveAnswerKeyFile(list, selection));
  EXPECT_EQ(folder.Read("key.CSV"), expected.file);
  EXPECT_EQ(list.Count(), 0);
  CardConfig().Close();
  SchoolKind = 0;
}

TEST(AnswerKeyCardsEndToEnd, MiddleSchoolStackIsSavedExactly) {
  ReadAndSaveStack(0);
}

TEST(AnswerKeyCardsEndToEnd, HighSchoolStackIsSavedExactly) {
  ReadAndSaveStack(1);
}

}  // namespace
}  // namespace tallyo
