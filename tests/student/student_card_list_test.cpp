/*
 * Tests the student card list: card texts, headers and hints, answer-cell marks, deletion and
 * renumbering, class and number changes, key lookup, observer events, capacity, wide totals and
 * the delete confirmation. The fixture turns a class, number and answers into an entry and enters
 * it. Rows count from 1, and row 0 stands for the header. A recording observer turns each
 * notification into a string, so tests can compare the exact order of events.
 */
#include "student/student_card_list.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;

// "class+" marks a newly added summary column and "class" an existing one whose count changed.
// Columns are 1-based, in order of first appearance.
class RecordingObserver : public StudentCardListObserver {
 public:
  void CardsReset() override { events.push_back("reset"); }
  void CardAppended(int row) override { events.push_back("append " + std::to_string(row)); }
  void CardChanged(int row) override { events.push_back("change " + std::to_string(row)); }
  void CardRemoved(int row) override { events.push_back("remove " + std::to_string(row)); }
  void ClassSummaryChanged(int column, bool added) override {
    events.push_back((added ? "class+ " : "class ") + std::to_string(column));
  }
  std::vector<std::string> events;
};

class StudentCardListTest : public ::testing::Test {
 protected:
  // Pads the answers to the list's 10 questions and counts the nonzero ones. The last marked
  // question is the highest nonzero one unless last_marked is given; the absent card uses that.
  // Every entry gets the same totals: 1800 hundredths shows as "18".
  void Enter(int class_no, int number, std::vector<int> answers = {}, int absence = 0,
             int last_marked = -1) {
    answers.resize(10, 0);
    StudentCardEntry entry;
    entry.class_no = class_no;
    entry.number = number;
    entry.absence = absence;
    entry.written_total = 1800;
    entry.other_score = 0;
    entry.answers = answers;
    for (size_t q = 0; q < answers.size(); ++q) {
      if (answers[q] == 0) continue;
      ++entry.answered_count;
      entry.last_marked_question = static_cast<int>(q) + 1;
    }
    if (last_marked >= 0) entry.last_marked_question = last_marked;
    entry.per_question_scores = per_question;
    // A failed entry aborts only this helper; the test continues.
    ASSERT_TRUE(list.EnterStudentCard(entry));
  }

  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    for (int column = 0; column < list.ColumnCount(); ++column) {
      cells.emplace_back(list.CellText(row, column));
    }
    return cells;
  }

  std::array<int, 2> per_question{25, 30};
  // 10 answer columns and 2 per-question columns after the 7 fixed ones give 19 columns, the size
  // of each Row below.
  StudentCardList list{10, 2};
};

// Answers are option bitmasks: 5 = 1 + 4 shows as "13", and 16 as "5". Column 6 holds the answered
// count, 4 here. Per-question 25 and 30 tenths show as "2.5" and "3". The absence code -7 shows as
// "상고", with every score cell blank.
TEST_F(StudentCardListTest, EnteredCardsShowTheirTexts) {
  Enter(2, 15, {1, 5, 0, 8, 16});
  Enter(2, 16, {}, -7);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "02", "15", "", "18", "0", "4", "1", "13", "",
                                              "4", "5", "", "", "", "", "", "2.5", "3"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "02", "16", "상고", "", "", "", "", "", "", "",
                                              "", "", "", "", "", "", "", ""}));
  // The key is class * 100 + number, so 2 and 15 give 215.
  EXPECT_EQ(list.Key(1), 215);
  // Question 5 is the last answered one, 4 columns past the first answer column; a card with no
  // answers gives 0.
  EXPECT_EQ(list.LastAnsweredColumn(1), kFirstAnswerColumn + 4);
  EXPECT_EQ(list.LastAnsweredColumn(2), 0);
  EXPECT_EQ(list.CellText(3, 0), "");  // beyond the list
  ASSERT_EQ(list.ClassSummary().size(), 1u);
  EXPECT_EQ(list.ClassSummary()[0].class_no, 2);
  EXPECT_EQ(list.ClassSummary()[0].count, 2);
}

TEST_F(StudentCardListTest, HeadersAndHints) {
  // 7 fixed columns, 60 answers (columns 7..66) and 20 per-question columns: 87. Those headers are
  // "주1".."주9", then plain "10".."20".
  StudentCardList wide(60, 20);
  EXPECT_EQ(wide.ColumnCount(), 87);
  EXPECT_EQ(wide.ColumnHeader(0), "순번");
  EXPECT_EQ(wide.ColumnHeader(6), "문항");
  EXPECT_EQ(wide.ColumnHeader(7), "1");
  EXPECT_EQ(wide.ColumnHeader(66), "60");
  EXPECT_EQ(wide.ColumnHeader(67), "주1");
  EXPECT_EQ(wide.ColumnHeader(75), "주9");
  EXPECT_EQ(wide.ColumnHeader(76), "10");
  EXPECT_EQ(wide.ColumnHeader(86), "20");
  EXPECT_EQ(wide.ColumnHeader(87), "");

  Enter(2, 15, {1, 5});
  EXPECT_EQ(list.CellHint(0, 4), "서답형 점수");
  EXPECT_EQ(list.CellHint(1, 2), "번호");
  // Column 8 is question 2, and column 17 (7 + 10) is the first per-question score.
  EXPECT_EQ(list.CellHint(1, 8), "02반 15번 선다형 2번 13");
  EXPECT_EQ(list.CellHint(1, 17), "02반 15번 서답형 1번 2.5");
  EXPECT_EQ(list.CellHint(0, 8), "");
}

TEST_F(StudentCardListTest, AnswerCellMarks) {
  Enter(1, 1, {1, 1, 1, 1, 1, 0, 0, 1});  // answers 1-5 and 8
  Enter(1, 2, {});                        // nothing marked: every column is a blank
  Enter(1, 3, {}, -2, 4);                 // absent
  Enter(1, 4, {3});
  auto marks = [this](int row) {
    std::string text;
    for (int q = 0; q < 10; ++q) {
      AnswerCellMark mark = list.AnswerMark(row, kFirstAnswerColumn + q);
      text += mark == AnswerCellMark::kBlank            ? 'y'
              : mark == AnswerCellMark::kSeveralOptions ? 'r'
                                                        : '.';
    }
    return text;
  };
  // Blanks are flagged only up to the last marked question, except that a card with nothing marked
  // flags every column. An absent card flags none, even with a last marked question of 4. Option 3
  // (bits 1 and 2) counts as several options.
  EXPECT_EQ(marks(1), ".....yy...");
  EXPECT_EQ(marks(2), "yyyyyyyyyy");
  EXPECT_EQ(marks(3), "..........");
  EXPECT_EQ(marks(4), "r.........");
}

TEST_F(StudentCardListTest, DeletingRenumbersTheRowsBelow) {
  Enter(1, 1);
  Enter(1, 2);
  Enter(2, 3);
  Enter(1, 4);
  RecordingObserver observer;
  list.SetObserver(&observer);
  // Deleting row 2 moves the rows below up and renumbers their sequence column.
  list.DeleteRow(2);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.CellText(2, 0), "2");
  EXPECT_EQ(list.Key(2), 203);
  EXPECT_EQ(list.CellText(3, 0), "3");
  EXPECT_EQ(list.Key(3), 104);
  // FindCardRow gives 0 when no row has the key.
  EXPECT_EQ(list.FindCardRow(1, 2), 0);
  EXPECT_EQ(list.FindCardRow(1, 4), 3);
  EXPECT_EQ(list.ClassSummary()[0].count, 2);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"remove 2", "class 1"}));

  // The class keeps its summary column at 0.
  list.DeleteRow(2);
  ASSERT_EQ(list.ClassSummary().size(), 2u);
  EXPECT_EQ(list.ClassSummary()[1].count, 0);
  // Row 9 does not exist, so nothing is deleted; the two deletions after it empty the list.
  list.DeleteRow(9);  // no such row
  list.DeleteRow(1);
  list.DeleteRow(1);
  EXPECT_EQ(list.Count(), 0);
  list.SetObserver(nullptr);
}

TEST_F(StudentCardListTest, ChangingClassAndNumberMovesTheSummary) {
  Enter(1, 5);
  Enter(1, 6);
  RecordingObserver observer;
  list.SetObserver(&observer);
  list.ChangeCardClassNumber(1, 1, 3, 7);
  EXPECT_EQ(list.Key(1), 307);
  EXPECT_EQ(list.CellText(1, 1), "03");
  EXPECT_EQ(list.CellText(1, 2), "07");
  EXPECT_EQ(list.FindCardRow(1, 5), 0);
  EXPECT_EQ(list.FindCardRow(3, 7), 1);
  ASSERT_EQ(list.ClassSummary().size(), 2u);
  EXPECT_EQ(list.ClassSummary()[0].count, 1);
  EXPECT_EQ(list.ClassSummary()[1].class_no, 3);
  EXPECT_EQ(list.ClassSummary()[1].count, 1);
  // The card moves from class 1 to class 3, so class 1's count drops and class 3 gets a new
  // summary column 2.
  EXPECT_EQ(observer.events, (std::vector<std::string>{"change 1", "class 1", "class+ 2"}));
  list.SetObserver(nullptr);
}

TEST_F(StudentCardListTest, FindsTheFirstRowOfAKey) {
  Enter(1, 5);
  Enter(2, 5);
  Enter(1, 5);
  // With duplicate keys, the first matching row is returned; after row 1 goes, the duplicate is at
  // row 2.
  EXPECT_EQ(list.FindCardRow(1, 5), 1);
  list.DeleteRow(1);
  EXPECT_EQ(list.FindCardRow(1, 5), 2);
  EXPECT_EQ(list.FindCardRow(2, 5), 1);
  EXPECT_EQ(list.FindCardRow(30, 75), 0);
}

TEST_F(StudentCardListTest, ObserverFollowsEveryChange) {
  RecordingObserver observer;
  list.SetObserver(&observer);
  unsigned long revision = list.Revision();
  Enter(4, 1);
  Enter(5, 1);
  Enter(4, 2);
  EXPECT_GT(list.Revision(), revision);
  // Reset empties the cards and the summary and sends one "reset" event.
  list.Reset();
  EXPECT_EQ(observer.events,
            (std::vector<std::string>{"class+ 1", "append 1", "class+ 2", "append 2", "class 1",
                                      "append 3", "reset"}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.ClassSummary().empty());
  EXPECT_EQ(list.FindCardRow(4, 1), 0);
  list.SetObserver(nullptr);
}

TEST_F(StudentCardListTest, HoldsAtMost2999Cards) {
  // Classes cycle through 1..30 and numbers through 1..75, so the list is filled to
  // kMaxStudentCards (2999) before the extra entry is refused.
  for (int i = 0; i < kMaxStudentCards; ++i) Enter(1 + i % 30, 1 + i / 30 % 75);
  EXPECT_TRUE(list.IsFull());
  StudentCardEntry entry;
  entry.class_no = 1;
  entry.number = 1;
  EXPECT_FALSE(list.EnterStudentCard(entry));
  EXPECT_EQ(list.Count(), kMaxStudentCards);
  EXPECT_EQ(list.CellText(kMaxStudentCards, 0), "2999");
}

TEST_F(StudentCardListTest, LargeTotalsKeepAllTheirDigits) {
  StudentCardEntry entry;
  entry.class_no = 1;
  entry.number = 1;
  // Totals are hundredths, so INT_MAX keeps every digit with two decimals.
  entry.written_total = INT_MAX;  // the largest total a typed score can make
  ASSERT_TRUE(list.EnterStudentCard(entry));
  EXPECT_EQ(list.CellText(1, kStudentWrittenColumn), "21474836.47");
}

TEST_F(StudentCardListTest, DeletingAsksFirst) {
  ScriptedDialogs dialogs;
  Enter(1, 5);
  Enter(12, 7);
  // The scripted dialogs answer in order: the first question is refused and leaves both cards, the
  // second deletes one.
  dialogs.yes_no = {false, true};
  EXPECT_FALSE(AskDeleteStudentCard(list, 2));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(AskDeleteStudentCard(list, 2));
  EXPECT_EQ(list.Count(), 1);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "< 순번 2 >  12 반 07 번 카드를 삭제할까요?");
  EXPECT_EQ(dialogs.shown[0].caption, "삭제 확인");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kNone);
  // Row 0 is refused without showing a dialog, so the count of shown dialogs stays 2.
  EXPECT_FALSE(AskDeleteStudentCard(list, 0));
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

}  // namespace
}  // namespace tallyo
