// The first run of the demo as the README walks a newcomer through it: the
// stack scripts/demo.sh makes by default, read with the student screen's
// options as they are when the screen opens, shows these questions in this
// order; the README names each of them and what to answer. Changing the
// demo's stack, or a question, means changing the README's walkthrough too.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/cp949.h"
#include "core/layout_items.h"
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

using testing::ScriptedDialogs;

// A question of the first run: its caption, how its text begins, the words
// the README shows it by, and the teacher's answer.
struct WalkthroughStep {
  const char* caption;
  const char* text_start;
  const char* in_readme;
};

std::string Readme() {
  std::ifstream file(TALLYO_SOURCE_DIR "/README.md", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return Utf8ToCp949(text.str());
}

TEST(DemoWalkthrough, FirstRunAsksWhatTheReadmeExplains) {
  testing::TempFolder folder;
  ASSERT_TRUE(PrepareDemoProgramFolder(folder.path(), 0));
  CardConfig().set_name(folder.File("CARD.CFG"));
  SchoolKind = 0;
  InitSettings();
  const LayoutRecord layout = LoadForReading(CardKindId::kStudent);

  // scripts/demo.sh without DEMO_* variables.
  cardgen::StackOptions stack_options;
  stack_options.count = 40;
  stack_options.seed = 1;
  stack_options.fault_fraction = 0.15;
  stack_options.grade = 1;
  stack_options.department = 1;
  stack_options.subject = 1;
  std::vector<Sheet> sheets;
  for (const auto& card : cardgen::GenerateStudentCardStack(layout, stack_options)) {
    sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
  }
  testing::ReaderSimulator reader(Reader.type, sheets, Reader.port + 1);

  const WalkthroughStep steps[] = {
      {"반 오류", "학생의 반을 입력하세요", "반 오류"},
      {"알림", "단답형 표기 오류 => 수정 후 카드를 다시 넣으세요", "단답형 표기 오류"},
      {"반 확인", "이전 카드 01 반과\n\n이번 카드 02 반과", "반 확인"},
      {"수정 확인", "화면 선택 : 1학년 01과목\n\n카드 표기 : 1학년 BB과목", "수정 확인"},
      {"알림", "용지가 없습니다", "용지가 없습니다"},
      {"저장할 파일명", "", "저장할 파일명"},
      {"알림", "", "39 명 저장 완료"},
  };
  ScriptedDialogs dialogs;
  dialogs.card_edits = {"1"};                  // the class the card's student is in
  dialogs.yes_no = {true, true, true, false};  // go on; right; correct it; no more cards
  const FilePath saved = folder.File("VELMOR/answers.CSV");
  dialogs.save_files = {saved};

  StudentCardList list(
      std::min(layout.Item(student_items::kQuestionCount), kMostQuestions),
      std::min(layout.Item(student_items::kScoredQuestionCount), kMostWrittenQuestions));
  StudentSelection selection;
  selection.grade = 1;
  selection.department = 1;
  selection.department_text = "1";
  selection.subject = 1;
  const StudentReadingOptions reading;    // as the screen opens
  const StudentCheckingOptions checking;  // as the screen opens
  ReadLoopSteps loop;
  loop.column_count = layout.Item(kCardColumnsItem);
  loop.decode_sheet = [&] {
    return AcceptStudentCard(DriverSheetMarks(), list, selection, reading, checking, layout);
  };
  ASSERT_TRUE(RunReadLoop(loop));
  EXPECT_EQ(list.Count(), 39);
  ASSERT_TRUE(SaveStudentAnswersFile(list, selection));

  const std::string readme = Readme();
  ASSERT_FALSE(readme.empty());
  ASSERT_EQ(dialogs.shown.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    const testing::ShownDialog& shown = dialogs.shown[i];
    EXPECT_EQ(shown.caption, steps[i].caption) << i;
    EXPECT_EQ(shown.text.rfind(steps[i].text_start, 0), 0u) << i << ": " << shown.text;
    EXPECT_NE(readme.find(steps[i].in_readme), std::string::npos)
        << "the README's walkthrough lacks " << Cp949ToUtf8(steps[i].in_readme);
  }
  EXPECT_TRUE(dialogs.yes_no.empty());
  EXPECT_TRUE(dialogs.card_edits.empty());
  CardConfig().Close();
}

}  // namespace
}  // namespace tallyo
