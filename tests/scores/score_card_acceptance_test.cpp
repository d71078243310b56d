// The checks, questions and settlement after a score card's marks are read,
// on readings made by hand.
#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "scores/score_card_decoder.h"
#include "scores/score_slot_judging.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;

// Returns the marks of one score slot. integer holds two characters for tens and units, followed
// by the decimal digit and the hundred mark. A space means unmarked and '*' means several marks.
ScoreSlotMarks Marks(const char* integer, char decimal = ' ', bool hundred = false) {
  return {{integer[0], integer[1]}, decimal, hundred};
}

// JudgeScoreSlot returns the score in hundredths (85.5 gives 8550), -1 for an empty slot, or
// kFaultyScoreMarks. The pair selects the two zero-marking settings. Under {true, true}, "00"
// means 100 (10000), while "0 " and " 0" become faulty.
TEST(ScoreSlotJudgingTest, TheFirstMatchingRowDecides) {
  constexpr int kFault = kFaultyScoreMarks;
  struct Case {
    ScoreSlotMarks marks;
    int plain;        // "백점란에 표기", "한쪽 0 에만 표기"
    int double_zero;  // both settings "00 으로 표기"
  };
  const Case cases[] = {
      {Marks("85", '5'), 8550, 8550},
      {Marks(" 7"), 700, 700},  // a blank tens digit counts as nothing
      {Marks("7 "), kFault, kFault},
      {Marks("  "), -1, -1},
      {Marks("  ", '5'), kFault, kFault},
      {Marks("00"), 0, 10000},
      {Marks("00", '5'), 50, 10000},
      {Marks("0 ", '5'), 50, kFault},
      {Marks(" 0"), 0, kFault},
      {Marks("35", ' ', true), 10000, 10000},    // the hundred mark wins over digits
      {Marks("3*", ' ', true), kFault, kFault},  // unless a digit has several marks
      {Marks("  ", '*'), kFault, kFault},
      {Marks("*5", '5'), kFault, kFault},
      {Marks("99", '9'), 9990, 9990},
  };
  for (const Case& c : cases) {
    // ScoreMarksText joins the two integer characters and adds ",digit" only when the decimal is
    // marked, as the three checks after the loop show.
    SCOPED_TRACE(ScoreMarksText(c.marks));
    EXPECT_EQ(JudgeScoreSlot(c.marks, {false, false}), c.plain);
    EXPECT_EQ(JudgeScoreSlot(c.marks, {true, true}), c.double_zero);
  }
  EXPECT_EQ(ScoreMarksText(Marks("8*", '5')), "8*,5");
  EXPECT_EQ(ScoreMarksText(Marks("  ", '5')), "  ,5");
  EXPECT_EQ(ScoreMarksText(Marks("7 ")), "7 ");
}

class ScoreCardAcceptanceTest : public ::testing::Test {
 protected:
  // SchoolKind is global and changes how the screen check reads the department, so it is reset
  // around each test. The card matches the screen selection {grade 2, department 1, subject 9}, so
  // by default it passes the screen check.
  void SetUp() override {
    SchoolKind = 0;
    card.grade = "2";
    card.department = "1";
    card.subject = "09";
    card.class_text = "03";
    card.number_group = "0";
    card.slot_marks[0] = Marks("85", '5');
    card.slot_marks[2] = Marks("  ", ' ', true);
    card.slot_marks[3] = Marks("00");
    card.slot_marks[4] = Marks(" 7");
  }
  void TearDown() override { SchoolKind = 0; }

  // The result is 0 when reading should go on and -1 when it should stop. A rejected card still
  // returns 0 if the user answers Yes to continuing.
  int Accept() { return AcceptScoreCard(card, layout, selection, list); }

  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    for (int column = 0; column < list.ColumnCount(); ++column) {
      cells.push_back(list.CellText(row, column));
    }
    return cells;
  }

  ScriptedDialogs dialogs;
  LayoutRecord layout;
  ScoreCardReading card;
  CardSelection selection{2, 1, 9, "1"};
  ScoreCardList list{5};
};

TEST_F(ScoreCardAcceptanceTest, AcceptedCardIsEnteredWithoutAQuestion) {
  EXPECT_EQ(Accept(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  // The row holds the row number, the class, start 1 and end 5 (number group 0 with 5 students per
  // card), then one score per slot. The hundred mark shows as 100 and the blank tens digit as 7.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "03", "1", "5", "85.5", "", "100", "0", "7"}));

  card.class_text = "12";
  card.number_group = "1";
  EXPECT_EQ(Accept(), 0);
  // The key is class * 100 + start: 12 * 100 + 6 = 1206. Number group 1 covers numbers 6 to 10.
  EXPECT_EQ(list.Key(2), 1206);
  EXPECT_EQ(list.End(2), 10);
}

TEST_F(ScoreCardAcceptanceTest, ScreenCheckAsksBeforeAnythingElse) {
  card.grade = "B";
  card.class_text = "0B";
  // The first No declines the correction to the screen's values and rejects the card; the Yes that
  // follows goes on reading.
  dialogs.yes_no = {false, true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{
                "화면 선택 : 2학년 09과목\n\n카드 표기 : B학년 09과목\n\n카드 기록을 2학년 "
                "09과목으로 수정할까요?",
                "방금 읽은 카드는 입력되지 않았습니다\n\n카드를 계속 읽을까요?"}));
  EXPECT_EQ(dialogs.shown[0].caption, "수정 확인");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kNone);
  EXPECT_EQ(list.Count(), 0);

  // A high school names the department too; Yes goes on under the screen's values.
  SchoolKind = 1;
  card.grade = "2";
  card.department = "3";
  card.subject = "*9";
  card.class_text = "03";
  dialogs.shown.clear();
  dialogs.yes_no = {true};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{
                "화면 선택 : 2학년 1학과 09과목\n\n카드 표기 : 2학년 3학과 *9과목\n\n카드 기록을 "
                "2학년 1학과 09과목으로 수정할까요?"}));
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ScoreCardAcceptanceTest, ClassAndNumberGroupAreAskedUntilValid) {
  card.class_text = "0B";
  card.number_group = "*";
  // "31" is refused and the class question comes back; "7" is accepted. Then "9" and "a" are
  // refused for the number group and "2" is accepted, giving key 7 * 100 + 11 = 711.
  dialogs.card_edits = {"31", "7", "9", "a", "2"};
  EXPECT_EQ(Accept(), 0);
  ASSERT_EQ(dialogs.shown.size(), 5u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dialogs.shown[static_cast<size_t>(i)].caption, "반 오류");
    EXPECT_EQ(dialogs.shown[static_cast<size_t>(i)].text, "반을 입력하세요");
  }
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(dialogs.shown[static_cast<size_t>(i)].caption, "번호 구분 오류");
    EXPECT_EQ(dialogs.shown[static_cast<size_t>(i)].text, "번호 구분을 입력하세요 (0~8)");
  }
  EXPECT_EQ(list.Key(1), 711);

  // Cancelling either question rejects the card.
  for (const char* group : {"0", "B"}) {
    // Class "00" makes the class question come up, while the valid class "05" leaves only the
    // number-group question. Either way the one edit is cancelled.
    card.class_text = group[0] == '0' ? "00" : "05";
    card.number_group = group;
    dialogs.shown.clear();
    dialogs.card_edits = {std::nullopt};
    dialogs.yes_no = {false};
    EXPECT_EQ(Accept(), -1);
    EXPECT_EQ(dialogs.shown.back().text,
              "방금 읽은 카드는 입력되지 않았습니다\n\n카드를 계속 읽을까요?");
  }
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ScoreCardAcceptanceTest, StartNumberBeyondTheClass) {
  ScoreCardList wide(30);
  card.number_group = "3";
  dialogs.yes_no = {true, false};
  // Number group 3 with 30 students per card starts at 91, which the message says is beyond the
  // maximum. Yes returns 0 and No returns -1, and the card is entered neither time.
  EXPECT_EQ(AcceptScoreCard(card, layout, selection, wide), 0);
  EXPECT_EQ(AcceptScoreCard(card, layout, selection, wide), -1);
  EXPECT_EQ(dialogs.Texts()[0],
            "시작번호가 최대 인원보다 큽니다\n\n(시작번호 = 번호구분(3) * 카드당 학생수(30) = "
            "91)\n\n카드를 계속 읽을까요?");
  EXPECT_EQ(wide.Count(), 0);

  // Number group 2: 61 to 75, and slots 16.. (numbers 76..90) are still judged.
  card.number_group = "2";
  card.slot_marks[19] = Marks("7 ");
  dialogs.shown.clear();
  dialogs.inputs = {"70"};
  EXPECT_EQ(AcceptScoreCard(card, layout, selection, wide), 0);
  // The caption names the student number start + slot - 1, that is 61 + 19 = 80. The input "70" is
  // taken, but a slot past the card's end is stored as -1.
  EXPECT_EQ(dialogs.shown[0].caption, "80번 점수 표기 오류(7 )");
  EXPECT_EQ(wide.Start(1), 61);
  EXPECT_EQ(wide.End(1), 75);
  EXPECT_EQ(wide.Score(1, 20), -1);
}

TEST_F(ScoreCardAcceptanceTest, DuplicateClassAndStartIsRefused) {
  ScoreCardList wide(30);
  card.class_text = "04";
  ASSERT_EQ(AcceptScoreCard(card, layout, selection, wide), 0);
  card.class_text = "03";
  // Both cards start at 1, so class 03 at start 1 now exists in row 2, and the next card with the
  // same class and start is refused.
  ASSERT_EQ(AcceptScoreCard(card, layout, selection, wide), 0);
  card.slot_marks[1] = Marks("**");  // the duplicate is refused before any score is judged
  dialogs.yes_no = {true, false};
  EXPECT_EQ(AcceptScoreCard(card, layout, selection, wide), 0);
  EXPECT_EQ(AcceptScoreCard(card, layout, selection, wide), -1);
  EXPECT_EQ(dialogs.Texts()[0],
            "순번 2 위치에 03 반 (1번 ~ 30번) 점수 카드가 존재함\n\n순번 2 위치의 카드를 지워야 "
            "현재 카드를 읽을 수 있음\n\n현재 카드를 확인 후 다시 넣으세요\n\n카드를 계속 "
            "읽을까요?");
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(wide.Count(), 2);
}

TEST_F(ScoreCardAcceptanceTest, FaultyMarksAreSettledThroughTheInputBox) {
  card.slot_marks[1] = Marks("8*", '5');
  card.slot_marks[3] = Marks("  ", '5');
  // Blank, an absence word and a value out of range show the box again.
  dialogs.inputs = {"", "공", "901", "85.5", " 1 2"};
  EXPECT_EQ(Accept(), 0);
  ASSERT_EQ(dialogs.shown.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(dialogs.shown[static_cast<size_t>(i)].caption, "2번 점수 표기 오류(8*,5)");
    EXPECT_EQ(dialogs.shown[static_cast<size_t>(i)].text, "올바른 점수를 입력하세요|8*,5");
  }
  EXPECT_EQ(dialogs.shown[4].caption, "4번 점수 표기 오류(  ,5)");
  EXPECT_EQ(dialogs.shown[4].text, "올바른 점수를 입력하세요|  ,5");
  EXPECT_EQ(Row(1),
            (std::vector<std::string>{"1", "03", "1", "5", "85.5", "85.5", "100", "12", "7"}));

  // The default text unchanged, or cancelling, rejects the card.
  card.class_text = "04";
  for (std::optional<std::string> answer :
       {std::optional<std::string>("8*,5"), std::optional<std::string>()}) {
    dialogs.shown.clear();
    dialogs.inputs = {answer};
    dialogs.yes_no = {true};
    EXPECT_EQ(Accept(), 0);
    EXPECT_EQ(dialogs.shown.back().text,
              "방금 읽은 카드는 입력되지 않았습니다\n\n카드를 계속 읽을까요?");
  }
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ScoreCardAcceptanceTest, ZeroMarkingsComeFromTheLayout) {
  // With both bytes set to 1, slot 4's "00" is entered as 100 and slot 5's "0 " becomes faulty,
  // which the input "0" settles.
  layout.bytes[6] = 1;  // "백점 표기 방법" "00 으로 표기"
  layout.bytes[7] = 1;  // "0점 표기 방법" "00 으로 표기"
  card.slot_marks[4] = Marks("0 ");
  dialogs.inputs = {"0"};
  EXPECT_EQ(Accept(), 0);
  EXPECT_EQ(dialogs.shown[0].caption, "5번 점수 표기 오류(0 )");
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "03", "1", "5", "85.5", "", "100", "100", "0"}));
}

}  // namespace
}  // namespace tallyo
