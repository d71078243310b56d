/*
 * Tests AcceptStudentCard, which reads a card's marks from the shared test sheet through the small
 * layout and checks them against the screen's selection, the entered list and the checking
 * options. It asks questions through scripted dialogs and then enters the card or refuses it.
 * Accept returns 0 while reading goes on, including after a refused card when the user chooses to
 * continue, and -1 when reading stops. Marks come from MarkCard, MarkDigit, MarkPoints and
 * SetMark, and ClearMarks is needed before each new card. SetUp resets the global SchoolKind,
 * ForceDepartmentOne and class-change checking.
 */
#include "student/student_card_acceptance.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/settings.h"
#include "student_card_fixture.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using namespace testing;
namespace items = student_items;

// Shown after a refused card: yes keeps reading (0) and no stops it (-1).
const char kRejected[] = "방금 읽은 카드는 입력되지 않았습니다\n\n카드를 계속 읽을까요?";

class StudentCardAcceptanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMarks();
    SchoolKind = 0;
    ForceDepartmentOne = false;
    checking.check_class_change = false;
  }
  void TearDown() override { SchoolKind = 0; }

  int Accept() {
    return AcceptStudentCard(TestSheet(), list, selection, reading, checking, layout);
  }

  // Pre-fills the list with only a class and number, for the duplicate and class-change checks.
  void Enter(int class_no, int number) {
    StudentCardEntry entry;
    entry.class_no = class_no;
    entry.number = number;
    ASSERT_TRUE(list.EnterStudentCard(entry));
  }

  // (kind, caption) of every dialog shown, in order.
  std::vector<std::pair<std::string, std::string>> Shown() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const ShownDialog& d : dialogs.shown) shown.emplace_back(d.kind, d.caption);
    return shown;
  }

  ScriptedDialogs dialogs;
  LayoutRecord layout = SmallStudentLayout();
  // 10 questions and 3 per-question scores.
  StudentCardList list{10, 3};
  StudentSelection selection{2, 1, 9, "1"};
  StudentReadingOptions reading;
  StudentCheckingOptions checking;
  // In these tests, a face field of -1 leaves that value faulty on the card, such as subject "BB"
  // or a class that must be typed in.
  CardFace face;
};

using Dialogs = std::vector<std::pair<std::string, std::string>>;

TEST_F(StudentCardAcceptanceTest, CleanCardIsEnteredWithoutQuestions) {
  face.answers = {{1}, {1, 3}, {}, {5}};
  face.written_tenths = 125;
  face.other_tenths = 70;
  MarkCard(face);
  MarkPoints(1, true, {1});
  MarkPoints(2, false, {4});

  EXPECT_EQ(Accept(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(list.Count(), 1);
  // Keys are class * 100 + number, so class 3 number 15 gives 315.
  EXPECT_EQ(list.Key(1), 315);
  std::vector<std::string> cells;
  for (int column = 0; column < list.ColumnCount(); ++column) {
    cells.emplace_back(list.CellText(1, column));
  }
  // Three questions are answered, and the written cell 15 is the 12.5 from the score marks plus
  // the per-question 2 and 0.5.
  EXPECT_EQ(cells,
            (std::vector<std::string>{"1", "03", "15", "", "15", "7", "3", "1", "13",  "",
                                      "5", "",   "",   "", "",   "",  "",  "2", "0.5", "0"}));
  EXPECT_EQ(list.LastAnsweredColumn(1), kFirstAnswerColumn + 3);
}

TEST_F(StudentCardAcceptanceTest, CardThatDiffersFromTheScreen) {
  face.subject = -1;
  selection.subject = 5;
  MarkCard(face);
  // Declining the correction refuses the card, and the second yes keeps reading, so 0 is returned
  // with nothing entered.
  dialogs.yes_no = {false, true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(dialogs.shown[0].text,
            "화면 선택 : 2학년 05과목\n\n카드 표기 : 2학년 BB과목\n\n카드 기록을 2학년 "
            "05과목으로 수정할까요?");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kNone);
  EXPECT_EQ(Shown(), (Dialogs{{"yesno", "수정 확인"}, {"yesno", "알림"}}));
  EXPECT_EQ(dialogs.shown[1].text, kRejected);
  EXPECT_EQ(list.Count(), 0);

  // Yes: entered under the screen's selection.
  dialogs.yes_no = {true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(list.Count(), 1);

  // A high school card of department 2 on a department 1 screen.
  SchoolKind = 1;
  layout.SetItem(items::kDepartment.column, 70);
  layout.SetItem(items::kDepartment.line, 30);
  layout.SetItem(items::kDepartmentCount, 3);
  selection.subject = 9;
  ClearMarks();
  face.subject = 9;
  face.number = 16;
  MarkCard(face);
  MarkDigit(70, 1);
  dialogs.shown.clear();
  dialogs.yes_no = {false, false};
  // No to the correction and no to continuing stops reading.
  EXPECT_EQ(Accept(), -1);
  EXPECT_EQ(dialogs.shown[0].text,
            "화면 선택 : 2학년 1학과 09과목\n\n카드 표기 : 2학년 2학과 09과목\n\n카드 기록을 "
            "2학년 1학과 09과목으로 수정할까요?");
}

TEST_F(StudentCardAcceptanceTest, FaultyClassAndNumberAreTypedIn) {
  face.class_no = -1;
  face.number = 76;
  MarkCard(face);
  MarkDigit(13, 0);  // class 0B
  // 31 and 76 are re-asked and 7 and 75 accepted, which gives key 775.
  dialogs.card_edits = {"31", "7", "76", "75"};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(
      Shown(),
      (Dialogs{
          {"edit", "반 오류"}, {"edit", "반 오류"}, {"edit", "번호 오류"}, {"edit", "번호 오류"}}));
  EXPECT_EQ(dialogs.shown[0].text, "학생의 반을 입력하세요");
  EXPECT_EQ(dialogs.shown[2].text, "학생의 번호를 입력하세요");
  EXPECT_EQ(list.Key(1), 775);

  dialogs.shown.clear();
  // Cancelling the typed class refuses the card, and yes keeps reading.
  dialogs.card_edits = {std::nullopt};
  dialogs.yes_no = {true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(Shown(), (Dialogs{{"edit", "반 오류"}, {"yesno", "알림"}}));
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(StudentCardAcceptanceTest, ClassChangeIsConfirmed) {
  checking.check_class_change = true;
  Enter(2, 1);
  MarkCard(face);  // class 3
  dialogs.yes_no = {false};
  // After the no, "B" is re-asked and "2" accepted, making three dialogs in all and key 215.
  dialogs.card_edits = {"B", "2"};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(dialogs.shown[0].caption, "반 확인");
  EXPECT_EQ(dialogs.shown[0].text,
            "이전 카드 02 반과\n\n이번 카드 03 반과 학급 표기가 다릅니다\n\n이 카드의 기록이 "
            "정확합니까?");
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_EQ(list.Key(2), 215);

  // Yes keeps the card's class; no question for the same class.
  dialogs.shown.clear();
  ClearMarks();
  face.number = 16;
  MarkCard(face);
  dialogs.yes_no = {true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(list.Key(3), 316);
  ClearMarks();
  face.number = 17;
  MarkCard(face);
  dialogs.shown.clear();
  EXPECT_EQ(Accept(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Records each row the list asks to show.
class ShownRows : public StudentCardListObserver {
 public:
  void ShowCard(int row) override { rows.push_back(row); }
  std::vector<int> rows;
};

TEST_F(StudentCardAcceptanceTest, DuplicateRenumbersTheEarlierCard) {
  // Row 4 already holds class 1 number 5, and row 7 holds number 6.
  for (int number : {1, 2, 3, 5, 9, 10, 6}) Enter(1, number);
  ShownRows shown_rows;
  list.SetObserver(&shown_rows);
  face.class_no = 1;
  face.number = 5;
  MarkCard(face);
  dialogs.yes_no = {true};
  // Yes keeps the card just read, so the earlier card is renumbered. 1,6 clashes with row 7 and
  // brings a notice, and 1,8 is accepted; the new card goes to row 8 as 105.
  dialogs.card_changes = {ClassAndNumber{1, 6}, ClassAndNumber{1, 8}};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(Shown(), (Dialogs{{"yesno", "반/번호 중복 확인"},
                              {"change", "반, 번호 수정"},
                              {"message", "알림"},
                              {"change", "반, 번호 수정"}}));
  EXPECT_EQ(dialogs.shown[0].text,
            "순번 4 위치에 01 반 05 번 카드가 입력되어 있습니다\n\n현재 읽은 카드의 반/번호가 "
            "정확합니까?");
  EXPECT_EQ(dialogs.shown[1].text, "4 번째 순번으로 읽은 카드의 반/번호를 수정하세요");
  EXPECT_EQ(dialogs.shown[2].text, "순번 7 위치에 01 반 06 번 카드가 입력되어 있습니다");
  EXPECT_EQ(shown_rows.rows, std::vector<int>{4});
  EXPECT_EQ(list.Key(4), 108);
  EXPECT_EQ(list.CellText(4, kStudentNumberColumn), "08");
  EXPECT_EQ(list.Key(8), 105);
  ASSERT_EQ(list.ClassSummary().size(), 1u);
  EXPECT_EQ(list.ClassSummary()[0].count, 8);
  list.SetObserver(nullptr);
}

TEST_F(StudentCardAcceptanceTest, DuplicateFixesTheCardJustRead) {
  Enter(1, 5);
  Enter(1, 15);
  face.class_no = 1;
  face.number = 5;
  MarkCard(face);
  dialogs.yes_no = {false};
  // No puts the card just read up for change. 1,15 clashes with row 2, and 2,15 is accepted and
  // appended.
  dialogs.card_changes = {ClassAndNumber{1, 15}, ClassAndNumber{2, 15}};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(dialogs.shown[1].text, "현재 읽은 카드의 반/번호를 수정하세요");
  EXPECT_EQ(dialogs.shown[2].text, "순번 2 위치에 01 반 15 번 카드가 입력되어 있습니다");
  EXPECT_EQ(list.Key(3), 215);
  EXPECT_EQ(list.Key(1), 105);
}

TEST_F(StudentCardAcceptanceTest, RenumberingStaysWhenTheCardIsRefusedLater) {
  Enter(1, 5);
  checking.stop_on_blanks = true;
  checking.blank_questions = 1;
  face.class_no = 1;
  face.number = 5;
  face.answers = {{1}, {}, {2}};
  MarkCard(face);
  dialogs.yes_no = {true, true};
  dialogs.card_changes = {ClassAndNumber{1, 6}};
  // The earlier card is renumbered to 106 before the blank check refuses this card, and the
  // renumbering stays.
  dialogs.card_modifies = {[](std::span<const int>, std::span<int>) { return false; }};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(Shown().back(), (std::pair<std::string, std::string>{"yesno", "알림"}));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Key(1), 106);
}

TEST_F(StudentCardAcceptanceTest, FaultyScoresAreTypedIn) {
  // With a blank leading digit read as a fault, both scores are asked for. The typed "abc" leaves
  // written at 0.
  reading.front_blank_is_zero = false;
  face.written_tenths = -1;
  face.other_tenths = -1;
  MarkCard(face);
  MarkDigit(41, 7);  // written-answer score B7.0
  MarkDigit(44, 1);  // other score *B.0
  MarkDigit(44, 2);
  dialogs.card_edits = {"abc", "8.5"};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(Shown(), (Dialogs{{"edit", "서답형 점수 오류"}, {"edit", "기타 점수 오류"}}));
  EXPECT_EQ(dialogs.shown[0].text, "서답형 점수를 입력하세요");
  EXPECT_EQ(dialogs.shown[1].text, "기타 점수를 입력하세요");
  EXPECT_EQ(list.CellText(1, kStudentWrittenColumn), "0");
  EXPECT_EQ(list.CellText(1, kStudentOtherColumn), "8.5");

  dialogs.shown.clear();
  face.number = 16;
  ClearMarks();
  MarkCard(face);
  MarkDigit(41, 7);
  dialogs.card_edits = {"7"};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(list.CellText(2, kStudentWrittenColumn), "7");
  EXPECT_EQ(list.CellText(2, kStudentOtherColumn), "0");  // no marks: 00.0

  dialogs.shown.clear();
  face.number = 17;
  ClearMarks();
  MarkCard(face);
  MarkDigit(41, 7);
  // Cancelling the typed score and then choosing not to continue returns -1 and enters nothing.
  dialogs.card_edits = {std::nullopt};
  dialogs.yes_no = {false};
  EXPECT_EQ(Accept(), -1);
  EXPECT_EQ(list.Count(), 2);

  // A huge typed score with per-question points on top: the total stays at
  // the largest value instead of wrapping round.
  face.number = 18;
  ClearMarks();
  MarkCard(face);
  MarkDigit(41, 7);
  MarkPoints(1, true, {1});
  dialogs.card_edits = {"99999999999"};
  EXPECT_EQ(Accept(), 0);
  // The written total is held in hundredths, so its cap 2147483647 prints as 21474836.47.
  EXPECT_EQ(list.CellText(3, kStudentWrittenColumn), "21474836.47");
}

TEST_F(StudentCardAcceptanceTest, IgnoredScoresLeaveTheirCellsEmpty) {
  // Ignored scores ask nothing even for a faulty mark. The first per-question cell, after the 10
  // answers, still shows 0.
  reading.ignore_written_score = true;
  reading.ignore_other_score = true;
  face.written_tenths = -1;
  MarkCard(face);
  MarkDigit(41, 7);
  MarkPoints(1, true, {0, 1});
  EXPECT_EQ(Accept(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(list.CellText(1, kStudentWrittenColumn), "");
  EXPECT_EQ(list.CellText(1, kStudentOtherColumn), "");
  EXPECT_EQ(list.CellText(1, kFirstAnswerColumn + 10), "0");
}

TEST_F(StudentCardAcceptanceTest, SeveralPointMarksStopTheCard) {
  layout.bytes[7] = 0;  // one point mark only
  MarkCard(face);
  MarkPoints(1, true, {0, 2});
  MarkPoints(3, true, {1, 4});
  MarkPoints(3, false, {0, 1});
  dialogs.yes_no = {true};
  EXPECT_EQ(Accept(), 0);
  ASSERT_EQ(Shown(), (Dialogs{{"yesno", "알림"}}));
  EXPECT_EQ(dialogs.shown[0].text,
            "단답형 표기 오류 => 수정 후 카드를 다시 넣으세요\n\n1번 정수부 중복\n\n3번 정수부 "
            "중복\n\n3번 소수부 중복\n\n카드를 계속 읽을까요?");
  EXPECT_EQ(list.Count(), 0);
  dialogs.yes_no = {false};
  // The same doubled marks with no to continuing stop reading.
  EXPECT_EQ(Accept(), -1);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(StudentCardAcceptanceTest, AbsentCardWithAnswers) {
  face.class_no = 2;
  face.number = 7;
  face.answers = {{1}, {}, {2, 3}, {4}};
  MarkCard(face);
  // Marks the 병결 absence box.
  SetMark(3, 40);  // 병결
  dialogs.yes_no = {true};
  // Yes drops the three answered questions, so the answer cells and answered count stay empty.
  EXPECT_EQ(Accept(), 0);
  ASSERT_EQ(Shown(), (Dialogs{{"yesno", "결시자 카드 입력 확인"}}));
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kWarning);
  EXPECT_EQ(dialogs.shown[0].text,
            "2반 7번 => 결시란에 '병결' 으로 표기하였는데\n\n선다형 3 문항을 "
            "표기하였습니다\n\n학생이 표기한 선다형을 무시하고 결시로 입력할까요?");
  EXPECT_EQ(list.CellText(1, kStudentAbsenceColumn), "병결");
  EXPECT_EQ(list.CellText(1, kStudentAnsweredColumn), "");
  EXPECT_EQ(list.CellText(1, kFirstAnswerColumn), "");
  EXPECT_EQ(list.LastAnsweredColumn(1), 0);

  face.number = 8;
  ClearMarks();
  MarkCard(face);
  SetMark(3, 40);
  // No refuses the card, and yes keeps reading.
  dialogs.yes_no = {false, true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(StudentCardAcceptanceTest, MultipleMarksOpenTheCorrectionTable) {
  checking.stop_on_multiple_marks = true;
  // Questions with at least 2 marks count, and 3 such questions stop the card.
  checking.multiple_marks = 2;
  checking.multiple_questions = 3;
  face.answers = {{1}, {}, {}, {1, 3}, {}, {}, {}, {}, {1, 3}, {1, 3}};
  MarkCard(face);
  std::vector<int> statuses;
  dialogs.card_modifies = {[&statuses](std::span<const int> shown, std::span<int> answers) {
    statuses.assign(shown.begin(), shown.end());
    answers[3] = 4;
    return true;
  }};
  EXPECT_EQ(Accept(), 0);
  ASSERT_EQ(Shown(), (Dialogs{{"modify", "중간 공백 or 중복 표기 문항이 있음"}}));
  // 0 is a single answer, 1 a blank and 2 a multiple mark. Setting answers[3] to 4 (bit 2) makes
  // question 4 option 3, and 4 questions are answered.
  EXPECT_EQ(statuses, (std::vector<int>{0, 1, 1, 2, 1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(list.CellText(1, kFirstAnswerColumn + 3), "3");
  EXPECT_EQ(list.CellText(1, kStudentAnsweredColumn), "4");

  // Two such questions stay below M: entered as read.
  dialogs.shown.clear();
  face.number = 16;
  face.answers[9] = {2};
  ClearMarks();
  MarkCard(face);
  EXPECT_EQ(Accept(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(list.CellText(2, kFirstAnswerColumn + 3), "13");

  // N = 1: every answered question counts; M = 1 stops any card with an answer.
  checking.multiple_marks = 1;
  checking.multiple_questions = 1;
  face.number = 17;
  face.answers = {{2}};
  ClearMarks();
  MarkCard(face);
  dialogs.card_modifies = {[](std::span<const int>, std::span<int>) { return false; }};
  // The table declined, the card is refused, and yes keeps reading with the count still 2.
  dialogs.yes_no = {true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(Shown().front().first, "modify");
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(StudentCardAcceptanceTest, BlanksBeforeTheLastAnswerOpenTheTable) {
  checking.stop_on_blanks = true;
  // Blanks count only before the last answer, so five trailing blanks do not stop this card.
  checking.blank_questions = 5;
  face.answers = {{1}, {2}, {3}, {4}, {5}};  // blanks only after the last answer
  MarkCard(face);
  EXPECT_EQ(Accept(), 0);
  EXPECT_TRUE(dialogs.shown.empty());

  face.number = 16;
  // Eight blanks between questions 1 and 10 reach the limit of 5.
  face.answers = {{1}, {}, {}, {}, {}, {}, {}, {}, {}, {2}};
  ClearMarks();
  MarkCard(face);
  dialogs.card_modifies = {[](std::span<const int>, std::span<int>) { return true; }};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(Shown(), (Dialogs{{"modify", "중간 공백 or 중복 표기 문항이 있음"}}));
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(StudentCardAcceptanceTest, FullListRefusesTheNextCard) {
  // Classes run 1 to 30 and numbers 1 to 75 as i grows.
  for (int i = 0; i < kMaxStudentCards; ++i) Enter(1 + i / 75 % 30, 1 + i % 75);
  MarkCard(face);
  EXPECT_EQ(Accept(), -1);
  ASSERT_EQ(Shown(), (Dialogs{{"message", "알림"}}));
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kWarning);
  EXPECT_EQ(list.Count(), kMaxStudentCards);
  // For i = 2998, the class is 1 + 39 % 30 = 10 and the number 1 + 73 = 74, giving key 1074.
  EXPECT_EQ(list.Key(kMaxStudentCards), (1 + 2998 / 75 % 30) * 100 + 1 + 2998 % 75);
}

}  // namespace
}  // namespace tallyo
