/*
 * Tests ScoreCardList, the table of entered score cards. Row 0 holds the headers, and each later
 * row is one card: its row number, class, start and end numbers, then one column per student on a
 * card. Scores are kept in hundredths and shown as decimals without trailing zeros. Each entry or
 * removal is reported to an attached observer as a row change plus a change to the per-class
 * summary, and DeleteScoreCard asks for confirmation through the dialogs first.
 */
#include "scores/score_card_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;

// Logs each event in order. Class events carry the summary column, with "class+" when the class
// gets a new column.
class RecordingObserver : public ScoreCardListObserver {
 public:
  void CardsReset() override { events.push_back("reset"); }
  void CardAppended(int row) override { events.push_back("append " + std::to_string(row)); }
  void CardRemoved(int row) override { events.push_back("remove " + std::to_string(row)); }
  void ClassSummaryChanged(int column, bool added) override {
    events.push_back((added ? "class+ " : "class ") + std::to_string(column));
  }
  std::vector<std::string> events;
};

class ScoreCardListTest : public ::testing::Test {
 protected:
  // Pads the given scores with -1, the empty value, up to the card's student count, so tests list
  // only leading scores. It asserts that the card was entered.
  void Enter(ScoreCardList& target, int class_no, int start, int end, std::vector<int> scores) {
    scores.resize(static_cast<size_t>(target.StudentsPerCard()), -1);
    ASSERT_TRUE(target.EnterScoreCard({class_no, start, end, scores}));
  }

  static std::vector<std::string> Row(const ScoreCardList& target, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < target.ColumnCount(); ++column) {
      cells.push_back(target.CellText(row, column));
    }
    return cells;
  }

  std::vector<std::pair<int, int>> Summary() const {
    std::vector<std::pair<int, int>> classes;
    for (const ClassCount& entry : list.Summary().Classes()) {
      classes.emplace_back(entry.class_no, entry.count);
    }
    return classes;
  }

  // Five students per card gives 4 fixed columns plus 5 score columns, or 9.
  ScoreCardList list{5};
};

TEST_F(ScoreCardListTest, EnteredCardsShowTheirTexts) {
  Enter(list, 3, 1, 5, {8550, -1, 10000, 0, 700});
  // 1250 shows as "12.5", 9900 as "99" and 5 as "0.05": trailing zeros and a bare decimal point
  // are dropped.
  Enter(list, 12, 71, 75, {1250, 9900, 5, 0, 100});
  // Numbers beyond the card's end show no score.
  Enter(list, 3, 76, 75, {100});
  EXPECT_EQ(Row(list, 1),
            (std::vector<std::string>{"1", "03", "1", "5", "85.5", "", "100", "0", "7"}));
  EXPECT_EQ(Row(list, 2),
            (std::vector<std::string>{"2", "12", "71", "75", "12.5", "99", "0.05", "0", "1"}));
  EXPECT_EQ(Row(list, 3), (std::vector<std::string>{"3", "03", "76", "75", "", "", "", "", ""}));
  // The key is class * 100 + start: 3 * 100 + 1 = 301 and 12 * 100 + 71 = 1271.
  EXPECT_EQ(list.Key(1), 301);
  EXPECT_EQ(list.Key(2), 1271);
  // Score takes a 1-based slot and returns the stored hundredths, -1 when the slot is empty.
  EXPECT_EQ(list.Score(1, 2), -1);
  EXPECT_EQ(list.Score(1, 5), 700);
  EXPECT_EQ(Row(list, 4), std::vector<std::string>(9, ""));  // beyond the list
  EXPECT_EQ(Summary(), (std::vector<std::pair<int, int>>{{3, 2}, {12, 1}}));
}

TEST_F(ScoreCardListTest, ScoresBeyondTheCardsEndStayEmpty) {
  ScoreCardList wide(30);
  std::vector<int> scores(30, 5000);
  Enter(wide, 3, 61, 75, scores);
  for (int slot = 1; slot <= 30; ++slot) {
    // With start 61 and end 75, only the first 15 slots fall within the card; the rest stay empty
    // even though scores were given.
    EXPECT_EQ(wide.CellText(1, kFirstSlotColumn + slot - 1), slot <= 15 ? "50" : "") << slot;
  }
}

TEST_F(ScoreCardListTest, HeadersAndHints) {
  EXPECT_EQ(list.ColumnCount(), 9);
  std::vector<std::string> headers;
  // The loop goes one column past the end to show that a header beyond the table is empty.
  for (int column = 0; column <= list.ColumnCount(); ++column) {
    headers.push_back(list.ColumnHeader(column));
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"순번", "반", "시작번호", "끝번호", "1", "2", "3",
                                               "4", "5", ""}));
  Enter(list, 3, 6, 10, {8550});
  EXPECT_EQ(list.CellHint(1, 2), "시작번호");
  EXPECT_EQ(list.CellHint(0, 3), "끝번호");
  // The hint names the class, the student number (start plus slot offset) and the score. Slot 3 is
  // number 8 and holds no score, so its score text is empty.
  EXPECT_EQ(list.CellHint(1, 4), "03반 6번 85.5점");
  EXPECT_EQ(list.CellHint(1, 6), "03반 8번 점");
  EXPECT_EQ(list.CellHint(0, 4), "");  // no hint over the slot headers
  EXPECT_EQ(list.CellHint(2, 4), "");

  ScoreCardList none(0);
  // With no students per card, only the 4 fixed columns are left.
  EXPECT_EQ(none.ColumnCount(), 4);
}

TEST_F(ScoreCardListTest, DeletingRenumbersAndKeepsTheClassColumn) {
  RecordingObserver observer;
  list.SetObserver(&observer);
  Enter(list, 3, 1, 5, {100});
  Enter(list, 4, 1, 5, {200});
  Enter(list, 3, 6, 10, {300});
  Enter(list, 4, 6, 10, {400});
  ScriptedDialogs dialogs;
  dialogs.yes_no = {false, true};

  // The first answer is No, so the card stays. The Yes that follows removes it, and the rows after
  // it are renumbered.
  EXPECT_FALSE(DeleteScoreCard(list, 2));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(DeleteScoreCard(list, 2));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "< 순번 2 >  04 반 (1번 ~ 5번) 점수 카드를 삭제할까요?");
  EXPECT_EQ(dialogs.shown[1].caption, "삭제 확인");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(Row(list, 2), (std::vector<std::string>{"2", "03", "6", "10", "3", "", "", "", ""}));
  EXPECT_EQ(Row(list, 3)[0], "3");
  // FindCardRow returns 0 for a missing key. Key 406 has moved from row 4 to row 3.
  EXPECT_EQ(list.FindCardRow(401), 0);
  EXPECT_EQ(list.FindCardRow(406), 3);
  EXPECT_EQ(Summary(), (std::vector<std::pair<int, int>>{{3, 2}, {4, 1}}));

  // The last card of a class: the class keeps its column at 0.
  dialogs.yes_no = {true};
  EXPECT_TRUE(DeleteScoreCard(list, 3));
  EXPECT_EQ(Summary(), (std::vector<std::pair<int, int>>{{3, 2}, {4, 0}}));
  // Asking for a row that does not exist, or for row 0, returns false without a question, so only
  // three dialogs appear in all.
  EXPECT_FALSE(DeleteScoreCard(list, 3));  // no such row: nothing is asked
  EXPECT_FALSE(DeleteScoreCard(list, 0));
  EXPECT_EQ(dialogs.shown.size(), 3u);

  // Only a class's first card produces "class+"; later entries and removals report "class" for the
  // existing column. Each removal is reported before its class update.
  EXPECT_EQ(observer.events,
            (std::vector<std::string>{"class+ 1", "append 1", "class+ 2", "append 2", "class 1",
                                      "append 3", "class 2", "append 4", "remove 2", "class 2",
                                      "remove 3", "class 2"}));
}

TEST_F(ScoreCardListTest, ResetAndAFullList) {
  RecordingObserver observer;
  list.SetObserver(&observer);
  // 9 number groups times 30 classes gives 270 cards, which fills the list; the next entry is
  // refused.
  for (int group = 0; group < 9; ++group) {
    for (int class_no = 1; class_no <= 30; ++class_no) {
      Enter(list, class_no, group * 5 + 1, group * 5 + 5, {});
    }
  }
  EXPECT_TRUE(list.IsFull());
  EXPECT_FALSE(list.EnterScoreCard({1, 1, 5, {}}));
  EXPECT_EQ(list.Count(), kMaxScoreCards);
  EXPECT_EQ(list.Summary().Size(), 30);

  // Reset clears the cards and the summary, notifies the observer and sets 75 students per card,
  // giving 4 + 75 = 79 columns. A later Reset(90) leaves the count at 75.
  list.Reset(75);
  EXPECT_EQ(observer.events.back(), "reset");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Summary().Size(), 0);
  EXPECT_EQ(list.ColumnCount(), 79);
  list.Reset(90);
  EXPECT_EQ(list.StudentsPerCard(), 75);
}

}  // namespace
}  // namespace tallyo
