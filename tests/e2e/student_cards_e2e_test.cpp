// A stack of generated student cards, some faulty on purpose, read through
// the reader simulator on a pseudo-terminal by the real read loop and the
// acceptance checks, then saved as the student answers file. The expected
// dialogs and file are worked out here from what was written on the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/card_limits.h"
#include "core/layout_items.h"
#include "core/layout_tables.h"
#include "core/read_loop.h"
#include "core/reading_layout.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "student/student_answers_file.h"
#include "student/student_card_acceptance.h"
#include "student/student_card_list.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

using cardgen::CardFault;
using cardgen::GeneratedCard;
using testing::ReaderSimulator;
using testing::ScriptedDialogs;
using testing::TempFolder;

constexpr int kGrade = 2;
constexpr int kSubject = 7;

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Points from tenths as the file writes them: 12.5, 3, 0.
std::string Points(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

// The options of the layout that are marked: one digit bare, several quoted.
std::string AnswerField(int answer_set, int options) {
  std::string digits;
  for (int option = 0; option < options; ++option) {
    if (answer_set & (1 << option)) {
      if (!digits.empty()) digits += ',';
      digits += static_cast<char>('1' + option);
    }
  }
  return digits.find(',') == std::string::npos ? digits : "\"" + digits + "\"";
}

int AbsenceFileCode(int absence) {
  switch (absence) {
    case -2:
      return 1;  // 공결
    case -3:
      return 2;  // 병결
    case -7:
      return 4;  // 상고결
    case -4:
      return 5;  // 무단결
    case -6:
      return 6;  // 기타결
  }
  return 0;
}

// What reading the stack should show, what the scripts answer, and the file.
struct ExpectedReading {
  std::vector<std::string> captions;
  std::string file;
  int entered = 0;
};

// An entered card as its line will hold it: class and number (which a
// later duplicate may change) and everything after the subject code.
struct ExpectedRow {
  int class_no;
  int number;
  std::string tail;
};

std::string ExpectedLineTail(const LayoutRecord& layout, const cardgen::StudentCardContent& card) {
  const int questions = std::min(layout.Item(student_items::kQuestionCount), kMostQuestions);
  const int options = layout.Setting(student_items::kOptionCountSetting) == 0 ? 4 : 5;
  const int scores =
      std::min(layout.Item(student_items::kScoredQuestionCount), kMostWrittenQuestions);
  const bool absent = card.absence != 0;
  std::string tail = std::to_string(AbsenceFileCode(card.absence)) + ",1,60";
  for (int q = 0; q < 60; ++q) {
    tail += ',';
    if (!absent && q < questions) tail += AnswerField(card.answers[q], options);
  }
  tail += ",1," + std::to_string(scores);
  int per_question_sum = 0;
  for (int q = 0; q < scores; ++q) {
    int tenths = 0;
    for (int m = 0; m < 10; ++m) {
      if (card.integer_point_marks[q] & (uint64_t{1} << m)) {
        tenths += cardgen::PointMarkTenths(layout, true, m);
      }
      if (card.decimal_point_marks[q] & (uint64_t{1} << m)) {
        tenths += cardgen::PointMarkTenths(layout, false, m);
      }
    }
    per_question_sum += tenths;
    tail += ',';
    if (!absent) tail += Points(tenths);
  }
  tail += "," + (absent ? "0" : Points(card.written_score + per_question_sum));
  tail += "," + (absent ? "0" : Points(card.other_score));
  return tail;
}

// Walks the stack through the checks in their order, answering every
// question with the truth, and a duplicate alternately as "the earlier card
// is wrong" and "this card is wrong", moving the wrong one to a free number.
ExpectedReading PlanReading(const LayoutRecord& layout, const std::vector<GeneratedCard>& stack,
                            ScriptedDialogs& dialogs) {
  ExpectedReading expected;
  std::vector<ExpectedRow> rows;
  int duplicates = 0;
  for (const GeneratedCard& generated : stack) {
    const cardgen::StudentCardContent& card = generated.content;
    auto ask = [&](const char* caption, bool answer) {
      expected.captions.push_back(caption);
      dialogs.yes_no.push_back(answer);
    };
    auto edit = [&](const char* caption, std::string typed) {
      expected.captions.push_back(caption);
      dialogs.card_edits.push_back(std::move(typed));
    };
    if (generated.fault == CardFault::kBlankSubject) ask("수정 확인", true);
    if (generated.fault == CardFault::kBlankClassDigit) {
      edit("반 오류", std::to_string(card.class_number));
    }
    if (generated.fault == CardFault::kTwoMarksNumber) {
      edit("번호 오류", std::to_string(card.number));
    }
    if (!rows.empty() && rows.back().class_no != card.class_number) ask("반 확인", true);
    int number = card.number;
    auto earlier = std::find_if(rows.begin(), rows.end(), [&](const ExpectedRow& row) {
      return row.class_no == card.class_number && row.number == card.number;
    });
    if (earlier != rows.end()) {
      // Numbers from 50 on are free: the stack uses fewer per class.
      int free_number = 50 + duplicates;
      bool earlier_is_wrong = duplicates++ % 2 == 0;
      ask("반/번호 중복 확인", earlier_is_wrong);
      expected.captions.push_back("반, 번호 수정");
      dialogs.card_changes.push_back(ClassAndNumber{card.class_number, free_number});
      (earlier_is_wrong ? earlier->number : number) = free_number;
    }
    if (generated.fault == CardFault::kBlankScoreTens) {
      edit("서답형 점수 오류", Points(card.written_score));
    }
    if (generated.fault == CardFault::kTwoPointMarks) {
      ask("알림", true);  // not entered; reading goes on
      continue;
    }
    if (generated.fault == CardFault::kAbsentWithAnswers) ask("결시자 카드 입력 확인", true);
    rows.push_back({card.class_number, number, ExpectedLineTail(layout, card)});
  }
  // The empty hopper: the driver's "no paper" text, and the user stops.
  expected.captions.push_back("알림");
  dialogs.yes_no.push_back(false);

  for (size_t i = 0; i < rows.size(); ++i) {
    expected.file += "B," + std::to_string(i + 1) + "," + std::to_string(kGrade) + "," +
                     TwoDigits(rows[i].class_no) + "," + TwoDigits(rows[i].number) + "," +
                     TwoDigits(kSubject) + "," + rows[i].tail + "\r\n";
  }
  expected.entered = static_cast<int>(rows.size());
  return expected;
}

TEST(StudentCardsEndToEnd, StackReadThroughSimulatorIsSavedExactly) {
  TempFolder folder;
  ASSERT_TRUE(PrepareDemoProgramFolder(folder.path(), 0));
  CardConfig().set_name(folder.File("CARD.CFG"));
  SchoolKind = 0;
  InitSettings();
  ASSERT_EQ(Reader.type, 7);
  const LayoutRecord layout = LoadForReading(CardKindId::kStudent);

  cardgen::StackOptions stack_options;
  stack_options.count = 150;
  stack_options.seed = 20261212;
  stack_options.fault_fraction = 0.4;
  stack_options.grade = kGrade;
  stack_options.subject = kSubject;
  stack_options.students_per_class = 25;
  std::vector<GeneratedCard> stack = cardgen::GenerateStudentCardStack(layout, stack_options);
  std::vector<Sheet> sheets;
  for (const GeneratedCard& card : stack)
    sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
  // Every kind of fault the layout allows is in the stack.
  for (CardFault fault :
       {CardFault::kBlankClassDigit, CardFault::kTwoMarksNumber, CardFault::kBlankScoreTens,
        CardFault::kBlankSubject, CardFault::kAbsentWithAnswers, CardFault::kTwoPointMarks,
        CardFault::kSeveralOptions, CardFault::kStrayMark}) {
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [&](const GeneratedCard& c) {
      return c.fault == fault;
    })) << static_cast<int>(fault);
  }

  ScriptedDialogs dialogs;
  ExpectedReading expected = PlanReading(layout, stack, dialogs);
  // Both answers to the duplicate question come up.
  EXPECT_GE(std::count(expected.captions.begin(), expected.captions.end(), "반/번호 중복 확인"), 2);
  ReaderSimulator reader(Reader.type, sheets, Reader.port + 1);

  StudentCardList list(
      std::min(layout.Item(student_items::kQuestionCount), kMostQuestions),
      std::min(layout.Item(student_items::kScoredQuestionCount), kMostWrittenQuestions));
  StudentSelection selection;
  selection.grade = kGrade;
  selection.department = 1;
  selection.department_text = "1";
  selection.subject = kSubject;
  StudentReadingOptions reading;
  reading.front_blank_is_zero = false;  // so a blank tens digit is a fault to settle
  StudentCheckingOptions checking;
  checking.check_class_change = true;

  ReadLoopSteps steps;
  steps.column_count = layout.Item(kCardColumnsItem);
  steps.decode_sheet = [&] {
    return AcceptStudentCard(DriverSheetMarks(), list, selection, reading, checking, layout);
  };
  ASSERT_TRUE(RunReadLoop(steps));

  std::vector<std::string> captions;
  for (const auto& shown : dialogs.shown) captions.push_back(shown.caption);
  EXPECT_EQ(captions, expected.captions);
  EXPECT_TRUE(dialogs.yes_no.empty());
  EXPECT_TRUE(dialogs.card_edits.empty());
  EXPECT_TRUE(dialogs.card_changes.empty());
  ASSERT_EQ(list.Count(), expected.entered);

  const FilePath saved = folder.File("answers.CSV");
  dialogs.save_files.push_back(saved);
  ASSERT_TRUE(SaveStudentAnswersFile(list, selection));
  EXPECT_EQ(folder.Read("answers.CSV"), expected.file);
  EXPECT_EQ(list.Count(), 0);
  CardConfig().Close();
}

}  // namespace
}  // namespace tallyo
