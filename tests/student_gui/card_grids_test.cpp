// The card grid and the class summary grid over the student card list.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <array>

#include "student_screen_fixture.h"

namespace tallyo::testing {
namespace {

// A short name for the grid column of question 1.
constexpr int F = kFirstAnswerColumn;
const QColor kOrange(0xFF, 0x66, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
// The same red the review screen test expects for a cell with several options.
const QColor kSeveral(0xFF, 0x80, 0x80);

class CardGridsTest : public StudentScreenTest {
 protected:
  // Each test starts with the screen shown and both grids looked up.
  void SetUp() override {
    StudentScreenTest::SetUp();
    Show();
    grid = Child<QTableView>("AdvGrid1");
    summary = Child<QTableView>("AdvGrid2")->model();
  }

  // A present card: answers per question (bits), per-question scores in tenths.
  void Enter(int class_no, int number, std::array<int, 10> answers, int last_marked,
             int absence = 0) {
    // The answers and the score array are fixture members, so both stay alive for the whole test
    // after the card is entered.
    answer_store = answers;
    StudentCardEntry card;
    card.class_no = class_no;
    card.number = number;
    card.absence = absence;
    // A written total of 850 tenths shows as "8.5".
    card.written_total = 850;
    card.other_score = 0;
    // Counts the nonzero answers. For the first card in CellsTextsColoursAndHints that is 6, shown
    // in column 6.
    for (int a : answers) card.answered_count += a != 0;
    card.answers = answer_store;
    card.per_question_scores = scores;
    card.last_marked_question = last_marked;
    ASSERT_TRUE(screen->cards().EnterStudentCard(card));
  }

  QVariant Cell(int row, int column, int role = Qt::DisplayRole) {
    // Tests count rows from 1, while the model indexes them from 0.
    return grid->model()->index(row - 1, column).data(role);
  }
  QString Summary(int row, int column) { return summary->index(row, column).data().toString(); }

  QTableView* grid = nullptr;
  QAbstractItemModel* summary = nullptr;
  std::array<int, 10> answer_store{};
  std::array<int, 2> scores{25, 30};
};

TEST_F(CardGridsTest, ShapeHeadersAndWidths) {
  QAbstractItemModel* model = grid->model();
  // Seven leading columns, 10 questions and 2 score columns.
  ASSERT_EQ(model->columnCount(), 7 + 10 + 2);
  // The grid keeps one empty row while the list is empty.
  EXPECT_EQ(model->rowCount(), 1);  // the empty row before the first card
  QStringList headers;
  for (int column = 0; column < model->columnCount(); ++column) {
    headers << model->headerData(column, Qt::Horizontal).toString();
  }
  EXPECT_EQ(headers, QStringList({"순번", "반", "번", "결시", "서답", "기타", "문항", "1", "2", "3",
                                  "4", "5", "6", "7", "8", "9", "10", "주1", "주2"}));
  std::vector<int> widths;
  for (int column = 0; column < model->columnCount(); ++column) {
    widths.push_back(grid->columnWidth(column));
  }
  EXPECT_EQ(widths, (std::vector<int>{36, 30, 30, 36, 36, 36, 36, 30, 30, 30, 30, 30, 30, 30, 30,
                                      30, 30, 30, 30}));
  EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "번호");
  // The cursor starts on row 0, column 6.
  EXPECT_EQ(grid->currentIndex(), model->index(0, 6));
  // Columns 0-5 stay in place: a second view beside the scrolling cells shows just them.
  auto* fixed = grid->findChild<QTableView*>("FixedColumns");
  ASSERT_NE(fixed, nullptr);
  auto fixed_columns = [&] {
    std::vector<int> shown;
    for (int column = 0; column < fixed->model()->columnCount(); ++column) {
      if (!fixed->isColumnHidden(column)) shown.push_back(column);
    }
    return shown;
  };
  EXPECT_EQ(fixed_columns(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // The header stays in its plain fixed font over the current column too.
  EXPECT_FALSE(grid->horizontalHeader()->highlightSections());
  EXPECT_FALSE(fixed->horizontalHeader()->highlightSections());
  // Rebuilding for 20 questions and no scores gives 7 + 20 = 27 columns, and the fixed part still
  // shows columns 0-5.
  screen->cards().Reset(20, 0);
  EXPECT_EQ(model->columnCount(), 27);
  EXPECT_EQ(fixed_columns(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid->columnWidth(26), 30);
  EXPECT_EQ(fixed->columnWidth(3), 36);

  EXPECT_EQ(Summary(0, 0), "카드 읽은 매수");
  EXPECT_EQ(Summary(1, 0), "반별 입력 현황");
  EXPECT_EQ(summary->columnCount(), 2);
}

TEST_F(CardGridsTest, CellsTextsColoursAndHints) {
  // Questions 1-5 and 8 answered, question 2 with options 1 and 3.
  Enter(1, 5, {1, 5, 4, 8, 16, 0, 0, 2, 0, 0}, 8);
  // A card with no answers at all.
  Enter(1, 6, {}, 0);
  Enter(2, 1, {}, 0, -3);  // 병결

  QStringList row1;
  for (int column = 0; column < 7 + 10 + 2; ++column) row1 << Cell(1, column).toString();
  EXPECT_EQ(row1, QStringList({"1", "01", "05", "", "8.5", "0", "6", "1", "13", "3", "4", "5", "",
                               "", "2", "", "", "2.5", "3"}));
  EXPECT_EQ(Cell(3, 3).toString(), "병결");
  EXPECT_EQ(Cell(3, 4).toString(), "");

  // The class stands out where it changes from the row above.
  EXPECT_EQ(Cell(1, 1, Qt::ForegroundRole).value<QColor>(), kOrange);
  EXPECT_TRUE(Cell(1, 1, Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(Cell(2, 1, Qt::ForegroundRole).isValid());
  EXPECT_FALSE(Cell(2, 1, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(Cell(3, 1, Qt::ForegroundRole).value<QColor>(), kOrange);
  EXPECT_EQ(Cell(3, 3, Qt::ForegroundRole).value<QColor>(), kOrange);
  // The written score is blue and the other score is green.
  EXPECT_EQ(Cell(1, 4, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0xFF));
  EXPECT_EQ(Cell(1, 5, Qt::ForegroundRole).value<QColor>(), QColor(0, 0x80, 0));
  QFont answered = Cell(1, 6, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(answered.bold());
  EXPECT_EQ(answered.pointSize(), 11);
  // The fixed columns are fixed cells: the fixed font, bold only where the class changes.
  QFont number = Cell(1, 2, Qt::FontRole).value<QFont>();
  EXPECT_EQ(number.pointSize(), 11);
  EXPECT_FALSE(number.bold());
  EXPECT_EQ(Cell(1, 1, Qt::FontRole).value<QFont>().pointSize(), 11);
  // Answer cells use 10 point, while the fixed columns use 11.
  EXPECT_EQ(Cell(1, F, Qt::FontRole).value<QFont>().pointSize(), 10);
  EXPECT_EQ(Cell(1, 9, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

  // Several options red; blanks yellow up to the last answered question only.
  auto backgrounds = [this](int row) {
    std::vector<QColor> colours;
    for (int q = 0; q < 10; ++q)
      colours.push_back(Cell(row, F + q, Qt::BackgroundRole).value<QColor>());
    return colours;
  };
  const QColor none;
  // The first card, with question 8 as its last marked, paints only questions 6 and 7 yellow. The
  // empty card, with last marked 0, paints all ten. The absent card paints none.
  EXPECT_EQ(backgrounds(1), (std::vector<QColor>{none, kSeveral, none, none, none, kYellow, kYellow,
                                                 none, none, none}));
  EXPECT_EQ(backgrounds(2), std::vector<QColor>(10, kYellow));
  EXPECT_EQ(backgrounds(3), std::vector<QColor>(10, none));

  EXPECT_EQ(Cell(1, F + 1, Qt::ToolTipRole).toString(), "01반 05번 선다형 2번 13");
  EXPECT_EQ(Cell(1, F + 10, Qt::ToolTipRole).toString(), "01반 05번 서답형 1번 2.5");
  EXPECT_EQ(Cell(3, 4, Qt::ToolTipRole).toString(), "서답형 점수");

  // One label column plus one column for each class seen, classes 1 and 2.
  EXPECT_EQ(summary->columnCount(), 3);
  EXPECT_EQ(Summary(0, 1), "01반");
  EXPECT_EQ(Summary(1, 1), "2");
  EXPECT_EQ(Summary(0, 2), "02반");
  EXPECT_EQ(Summary(1, 2), "1");
  EXPECT_EQ(summary->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0xFF));
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "3");
}

TEST_F(CardGridsTest, EnteringACardInsertsOneRowWithoutRebuilding) {
  Enter(1, 1, {}, 0);
  // The spies start after the first card, so they count only the 39 entries that follow.
  QSignalSpy inserted(grid->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(grid->model(), &QAbstractItemModel::modelReset);
  for (int number = 2; number <= 40; ++number) Enter(1, number, {}, 0);
  EXPECT_EQ(inserted.count(), 39);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(grid->model()->rowCount(), 40);
  EXPECT_EQ(Cell(40, 0).toString(), "40");
}

TEST_F(CardGridsTest, DeletingARowRenumbersAndLowersTheClassCount) {
  // Numbers 1 and 2 are in class 1, and numbers 3 and 4 are in class 2.
  for (int number = 1; number <= 4; ++number) Enter(number <= 2 ? 1 : 2, number, {}, 0);
  grid->setCurrentIndex(grid->model()->index(1, 8));
  // The first Delete is answered No and the second Yes.
  dialogs.yes_no = {false, true};
  Child<QPushButton>("BitBtn5")->click();  // No keeps the row
  EXPECT_EQ(grid->model()->rowCount(), 4);
  Child<QPushButton>("BitBtn5")->click();
  EXPECT_EQ(dialogs.Last().text, Cp("< 순번 2 >  01 반 02 번 카드를 삭제할까요?"));
  EXPECT_EQ(dialogs.Last().caption, Cp("삭제 확인"));
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kNone);

  ASSERT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(Cell(2, 0).toString(), "2");
  EXPECT_EQ(Cell(2, 2).toString(), "03");
  EXPECT_EQ(Cell(3, 0).toString(), "3");
  // Row 3 now holds the card of class 2, number 4.
  EXPECT_EQ(screen->cards().Key(3), 204);
  EXPECT_EQ(Summary(1, 1), "1");
  // The row now below row 1 starts a new class.
  EXPECT_EQ(Cell(2, 1, Qt::ForegroundRole).value<QColor>(), kOrange);
  // The total panel still shows 4 and updates only when the next card comes in.
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "4");  // until the next card
}

TEST_F(CardGridsTest, DeletingTheOnlyCardLeavesOneEmptyRow) {
  Enter(5, 9, {}, 0);
  grid->setCurrentIndex(grid->model()->index(0, 7));
  dialogs.yes_no = {true};
  Child<QPushButton>("BitBtn5")->click();
  EXPECT_EQ(screen->cards().Count(), 0);
  EXPECT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(Cell(1, 1).toString(), "");
  EXPECT_FALSE(Cell(1, F, Qt::BackgroundRole).isValid());
  EXPECT_EQ(Summary(0, 1), "05반");
  EXPECT_EQ(Summary(1, 1), "0");
  // Deleting the last card does not unlock the subject field.
  EXPECT_FALSE(Child<QWidget>("GwaEdit")->isEnabled());  // the selection stays locked
}

// In a window 1280 pixels wide the 30 classes do not fit beside the total:
// the summary grid stays within the window and scrolls the class just met
// into sight.
TEST_F(CardGridsTest, ThirtyClassesStayWithinReach) {
  // At this width the 30 class columns cannot all fit beside the total.
  screen->resize(1280, 600);
  for (int class_no = 1; class_no <= 30; ++class_no) Enter(class_no, 1, {}, 0);
  QApplication::processEvents();
  auto* summary_grid = Child<QTableView>("AdvGrid2");
  const QPoint right_edge = summary_grid->mapTo(screen.get(), summary_grid->rect().topRight());
  EXPECT_LE(right_edge.x(), screen->width());
  // Column 30 is class 30, because column 0 holds the labels.
  const QRect last = summary_grid->visualRect(summary->index(1, 30));
  EXPECT_TRUE(summary_grid->viewport()->rect().contains(last)) << last.x();
  EXPECT_EQ(Summary(0, 30), "30반");
}

}  // namespace
}  // namespace tallyo::testing
