/*
 * Checks how AnswerKeyCardList turns entered answer-key cards into grid texts, column headers,
 * cell hints, highlight marks, detail rows and per-row totals, and how it refuses duplicate or
 * out-of-range subjects. Cards are built by SampleAnswerKeyCard and enter through
 * EnterAnswerKeyCard, which can ask a yes/no question answered from ScriptedDialogs. Scores are
 * kept in tenths and shown as decimals, so 25 reads "2.5". RecordingObserver logs resets and
 * appends in order so a test can compare the whole sequence.
 */
#include "answerkey/answer_key_card_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "answerkey/answer_key_card_samples.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using testing::SampleAnswerKeyCard;
using testing::ScriptedDialogs;

// Only resets and appends are logged; the other observer events keep their empty defaults and
// leave no trace.
class RecordingObserver : public AnswerKeyCardListObserver {
 public:
  void CardsReset() override { events.push_back("reset"); }
  void CardAppended(int row) override { events.push_back("append " + std::to_string(row)); }
  std::vector<std::string> events;
};

class AnswerKeyCardListTest : public ::testing::Test {
 protected:
  // Texts of columns first..first+count-1 of one row, so a stretch of the grid can be compared at
  // once.
  std::vector<std::string> Row(int row, int first, int count) const {
    std::vector<std::string> cells;
    for (int column = first; column < first + count; ++column) {
      cells.push_back(list.CellText(row, column));
    }
    return cells;
  }

  ScriptedDialogs dialogs;
  // Three written items (WN = 3), as the expected texts and column counts below assume.
  AnswerKeyCardList list{3};
};

TEST_F(AnswerKeyCardListTest, RowTextsAndTotals) {
  // Questions 1..4: 1, options 2 and 4 with the 'OR' mark, none, 5.
  AnswerKeyCard card = SampleAnswerKeyCard(5, {1, 10, 0, 16}, 25);
  // Question 3 has no answer, so its 'OR' mark and the 30 points set below show nowhere; only
  // question 2's mark reaches the 'OR' columns.
  card.or_marks = {0, 1, 1, 0};
  card.points[2] = 30;  // points of an unanswered question count nowhere
  card.written_full_marks = 100;
  card.other_full_marks = 55;
  card.written_points = {30, 0, 15, 99};  // item 4 is beyond WN = 3
  ASSERT_EQ(EnterAnswerKeyCard(list, card), 0);

  // Columns 0..6: row, subject, total, multiple-choice sum (3 × 2.5 = 7.5), written (full marks 10
  // plus items 3 + 0 + 1.5 = 14.5), other (55 tenths = 5.5), 가산; total 7.5 + 14.5 + 5.5 = 27.5.
  EXPECT_EQ(Row(1, 0, 7), (std::vector<std::string>{"1", "05", "27.5", "7.5", "14.5", "5.5", "0"}));
  // Answer sets are option bit masks: 10 = 2 | 8 reads "24", 16 reads "5".
  EXPECT_EQ(Row(1, kAnswerKeyFirstAnswerColumn, 5),
            (std::vector<std::string>{"1", "24", "", "5", ""}));
  EXPECT_EQ(Row(1, kAnswerKeyFirstPointsColumn, 5),
            (std::vector<std::string>{"2.5", "2.5", "", "2.5", ""}));
  EXPECT_EQ(Row(1, kAnswerKeyFirstOrColumn, 5), (std::vector<std::string>{"", "1", "", "", ""}));
  EXPECT_EQ(Row(1, kAnswerKeyFirstWrittenColumn, 4),
            (std::vector<std::string>{"3", "0", "1.5", ""}));
  // 7 leading columns, 60 answer, 60 point and 60 'OR' columns, then 3 written ones: 7 + 180 + 3 =
  // 190, so 189 is the last.
  EXPECT_EQ(list.ColumnCount(), 190);
  EXPECT_EQ(list.CellText(1, 189), "1.5");
  EXPECT_EQ(list.CellText(1, 190), "");
  EXPECT_EQ(list.CellText(2, 0), "");

  // Negative full marks count as 0; a card without answers has only them.
  AnswerKeyCard empty = SampleAnswerKeyCard(7, {});
  empty.written_full_marks = -1;
  empty.other_full_marks = 200;
  ASSERT_EQ(EnterAnswerKeyCard(list, empty), 0);
  // Written full marks of -1 count as 0, so the total is the other score alone, 200 tenths = 20.
  EXPECT_EQ(Row(2, 0, 7), (std::vector<std::string>{"2", "07", "20", "0", "0", "20", "0"}));

  // Typed full marks too large for any sum stay within an int.
  AnswerKeyCard huge = SampleAnswerKeyCard(8, {1});
  huge.written_full_marks = INT_MAX;
  huge.other_full_marks = INT_MAX;
  ASSERT_EQ(EnterAnswerKeyCard(list, huge), 0);
  // Adding two INT_MAX full marks and the choice points would overflow; the total stops at
  // INT_MAX.
  EXPECT_EQ(list.Totals(3).card, INT_MAX);
}

TEST_F(AnswerKeyCardListTest, HeadersHintsAndMarkedCells) {
  // With 12 written items the written headers run 주1..주9, then plain 10..12 up to column 198;
  // column 199 lies outside.
  AnswerKeyCardList wide(12);
  const std::vector<std::pair<int, std::string>> headers = {
      {0, "순번"}, {1, "과목"},  {6, "가산"},  {7, "1"},    {66, "60"},  {67, "1"}, {127, "1"},
      {186, "60"}, {187, "주1"}, {195, "주9"}, {196, "10"}, {198, "12"}, {199, ""}};
  for (const auto& [column, header] : headers)
    EXPECT_EQ(wide.ColumnHeader(column), header) << column;

  ASSERT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(1, {1, 0, 6, 0})), 0);
  ASSERT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(2, {})), 0);
  EXPECT_EQ(list.CellHint(0, 2), "과목 만점");
  EXPECT_EQ(list.CellHint(1, 6), "가산점");
  // Answer set 6 = 2 | 4 reads "23"; 20 tenths of points read "2".
  EXPECT_EQ(list.CellHint(1, kAnswerKeyFirstAnswerColumn + 2), "23");
  EXPECT_EQ(list.CellHint(1, kAnswerKeyFirstPointsColumn), "2");

  // Row 1: light red for several options, yellow for a gap before the last
  // answered question; row 2 without answers: every answer cell yellow.
  auto marks = [&](int row) {
    std::string text;
    for (int q = 0; q < kMostQuestions; ++q) {
      const int column = kAnswerKeyFirstAnswerColumn + q;
      text += list.HasSeveralOptions(row, column)    ? 'r'
              : list.IsUnansweredBefore(row, column) ? 'y'
                                                     : '.';
    }
    return text;
  };
  // Row 1 answers {1, 0, 6, 0}: question 2 is a gap before question 3, the last answered, which
  // holds two options; nothing after it is marked.
  EXPECT_EQ(marks(1), ".yr" + std::string(57, '.'));
  EXPECT_EQ(marks(2), std::string(60, 'y'));
  // Row 1's last answer column is 7 + 2 for question 3; a row with no answers takes column 66,
  // question 60, so all 60 cells count as gaps.
  EXPECT_EQ(list.LastAnswerColumn(1), 9);
  EXPECT_EQ(list.LastAnswerColumn(2), 66);
  EXPECT_FALSE(list.IsUnansweredBefore(2, kAnswerKeyFirstPointsColumn));
}

TEST_F(AnswerKeyCardListTest, DetailShowsTheCardEnteredLast) {
  EXPECT_EQ(list.DetailText(0, 0), "문항 번호");
  EXPECT_EQ(list.DetailText(4, 0), "서답형 배점");
  EXPECT_EQ(list.DetailText(0, 60), "60");
  EXPECT_EQ(list.DetailText(1, 1), "");

  ASSERT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(1, {1})), 0);
  AnswerKeyCard last = SampleAnswerKeyCard(2, {0, 3}, 15);
  last.or_marks[1] = 1;
  last.written_points = {5, 0, 7};
  ASSERT_EQ(EnterAnswerKeyCard(list, last), 0);
  std::vector<std::string> detail;
  for (int row = 1; row < kAnswerKeyDetailRows; ++row) {
    for (int column = 1; column <= 4; ++column) detail.push_back(list.DetailText(row, column));
  }
  // Rows 1..4 of the detail for the second card: answers (3 reads "12"), points (15 tenths), 'OR'
  // marks, and written points in tenths, the fourth column empty past the 3 items.
  EXPECT_EQ(detail, (std::vector<std::string>{"", "12", "", "",   //
                                              "", "1.5", "", "",  //
                                              "", "1", "", "",    //
                                              "0.5", "0", "0.7", ""}));

  list.Reset();
  // Reset empties the data rows, while row 0 keeps its question numbers.
  EXPECT_EQ(list.DetailText(1, 2), "");
  EXPECT_EQ(list.DetailText(0, 2), "2");
}

TEST_F(AnswerKeyCardListTest, ADuplicateSubjectIsRefusedWithTheRowThatHoldsIt) {
  RecordingObserver observer;
  list.SetObserver(&observer);
  ASSERT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(3, {1})), 0);
  ASSERT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(5, {1})), 0);

  // Yes refuses the card but goes on reading (0), No stops reading (-1); neither replaces row 2.
  dialogs.yes_no = {true, false};
  EXPECT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(5, {2})), 0);
  EXPECT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(5, {2})), -1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Card(2).answers[0], 1);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs.shown[0].caption, "알림");
  EXPECT_EQ(dialogs.shown[0].text,
            "순번 2 위치에 05 과목 카드가 존재함\n\n과목코드 확인 후 다시 넣으세요\n\n카드를 계속 "
            "읽을까요?");

  list.Reset();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(EnterAnswerKeyCard(list, SampleAnswerKeyCard(5, {2})), 0);
  // Refused cards send no append; Reset reports "reset" and row numbers start again at 1.
  EXPECT_EQ(observer.events,
            (std::vector<std::string>{"append 1", "append 2", "reset", "append 1"}));
}

TEST_F(AnswerKeyCardListTest, HoldsEverySubjectOnceAndNothingOutside1To99) {
  for (int subject = 1; subject <= 99; ++subject) {
    ASSERT_TRUE(list.Append(SampleAnswerKeyCard(subject, {1})));
  }
  EXPECT_EQ(list.Count(), 99);
  EXPECT_EQ(list.FindSubjectRow(99), 99);
  list.Reset();
  EXPECT_FALSE(list.Append(SampleAnswerKeyCard(0, {1})));
  EXPECT_FALSE(list.Append(SampleAnswerKeyCard(100, {1})));
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace tallyo
