// The card grid's scrolling: the sideways scroll bar shows where the
// scrolling columns stand, and the fixed columns stay level with the rows
// beside them as cards come in.
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

#include "gui/fixed_columns_table_view.h"
#include "student_screen_fixture.h"

namespace tallyo::testing {
namespace {

class CardGridScrollingTest : public StudentScreenTest {
 protected:
  FixedColumnsTableView* ShowGrid(int questions, int scores) {
    WriteStudentLayout(questions, scores);
    Show();
    QCoreApplication::processEvents();
    return Child<FixedColumnsTableView>("AdvGrid1");
  }

  void EnterCards(int count) {
    for (int number = 1; number <= count; ++number) {
      StudentCardEntry card;
      card.class_no = 1 + (number - 1) / 75;
      card.number = 1 + (number - 1) % 75;
      ASSERT_TRUE(screen->cards().EnterStudentCard(card));
    }
  }
};

// The grey level of the bar's track near its left and its right end: the
// handle is the darker part, as it reads at a glance.
std::pair<int, int> TrackEnds(QScrollBar& bar) {
  const QImage picture = bar.grab().toImage();
  const int y = picture.height() / 2;
  const int arrow = bar.height();  // the arrow buttons are square
  auto grey = [&](int x) { return qGray(picture.pixel(x, y)); };
  return {grey(arrow + 6), grey(picture.width() - arrow - 7)};
}

TEST_F(CardGridScrollingTest, HandleSitsWhereTheScrollingColumnsStand) {
  FixedColumnsTableView* grid = ShowGrid(60, 5);
  QScrollBar& sideways = *grid->horizontalScrollBar();
  ASSERT_GT(sideways.maximum(), sideways.minimum());
  // Question 1 follows the fixed columns, and the handle is at the left end.
  EXPECT_EQ(sideways.value(), sideways.minimum());
  EXPECT_EQ(grid->columnAt(0), grid->fixedColumnCount());
  auto [left, right] = TrackEnds(sideways);
  EXPECT_LT(left, right) << "the handle shows at the right end";

  sideways.setValue(sideways.maximum());
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->columnAt(grid->viewport()->width() - 1), grid->model()->columnCount() - 1);
  std::tie(left, right) = TrackEnds(sideways);
  EXPECT_GT(left, right) << "the handle shows at the left end";
}

TEST_F(CardGridScrollingTest, FixedColumnsStayLevelWithTheRowsAsCardsCome) {
  FixedColumnsTableView* grid = ShowGrid(10, 2);
  EnterCards(80);  // each new row is scrolled into sight as it comes
  QCoreApplication::processEvents();
  QTableView* fixed = grid->fixedPart();
  ASSERT_GT(grid->verticalScrollBar()->value(), 0);
  EXPECT_EQ(fixed->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
  EXPECT_EQ(fixed->rowViewportPosition(79), grid->rowViewportPosition(79));

  grid->scrollToTop();
  QCoreApplication::processEvents();
  EXPECT_EQ(fixed->rowViewportPosition(0), grid->rowViewportPosition(0));
}

// A row is in sight, in both parts, as soon as its card is entered: the
// screen is painted right after that, and the row must not wait for the next
// card's scroll.
TEST_F(CardGridScrollingTest, EachNewRowIsInSightBeforeTheScreenIsPainted) {
  FixedColumnsTableView* grid = ShowGrid(10, 2);
  QTableView* fixed = grid->fixedPart();
  for (int number = 1; number <= 40; ++number) {
    StudentCardEntry card;
    card.class_no = 1;
    card.number = number;
    ASSERT_TRUE(screen->cards().EnterStudentCard(card));
    const int row = number - 1;
    const int bottom = grid->rowViewportPosition(row) + grid->rowHeight(row);
    ASSERT_LE(bottom, grid->viewport()->height()) << "card " << number;
    ASSERT_GE(grid->rowViewportPosition(row), 0) << "card " << number;
    ASSERT_EQ(fixed->rowViewportPosition(row), grid->rowViewportPosition(row)) << "card " << number;
  }
  EXPECT_GT(grid->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace tallyo::testing
