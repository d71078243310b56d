// The score card screen: its grids, the kind of score, deletion, reset,
// saving and closing.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include "core/ini_file.h"
#include "gui/fixed_columns_table_view.h"
#include "score_screen_fixture.h"

namespace tallyo::testing {
namespace {

// The expected colours: orange marks the class on a class's first row, and yellow marks a missing
// score.
const QColor kOrange(0xFF, 0x66, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);

// A reader that cannot be opened (the driver has told the user).
class AbsentReader : public SheetReader {
 public:
  // A negative return is the open failure that makes the screen take grade and subject from the
  // boxes.
  int Open(const ReaderSettings&) override { return -1; }
  void SetSensitivity(int) override {}
  void SetTimingCheck(int) override {}
  int Read(int, std::string&) override { return -1; }
  void Close() override {}
};

class ScoreScreenGridsTest : public ScoreScreenTest {
 protected:
  // Shows the screen and keeps the score grid and the summary model for the assertions.
  void SetUp() override {
    ScoreScreenTest::SetUp();
    Show();
    grid = Child<FixedColumnsTableView>("AdvGrid1");
    summary = Child<QTableView>("AdvGrid2")->model();
  }

  // Rows here count from 1, like the 순번 column, so model row row-1 is read. Summary uses model
  // rows as they are.
  QVariant Cell(int row, int column, int role = Qt::DisplayRole) {
    return grid->model()->index(row - 1, column).data(role);
  }
  QString Summary(int row, int column) { return summary->index(row, column).data().toString(); }

  FixedColumnsTableView* grid = nullptr;
  QAbstractItemModel* summary = nullptr;
};

TEST_F(ScoreScreenGridsTest, ShapeOfAnEmptyScreen) {
  EXPECT_EQ(screen->windowTitle(), "점수카드 읽기");
  QAbstractItemModel* model = grid->model();
  // Four fixed columns plus one column for each of the fixture layout's five students.
  ASSERT_EQ(model->columnCount(), 4 + 5);
  // An empty screen still shows one blank row.
  EXPECT_EQ(model->rowCount(), 1);
  EXPECT_EQ(grid->fixedColumnCount(), 4);
  QStringList headers;
  std::vector<int> widths;
  for (int column = 0; column < model->columnCount(); ++column) {
    headers << model->headerData(column, Qt::Horizontal).toString();
    widths.push_back(grid->columnWidth(column));
  }
  EXPECT_EQ(headers, (QStringList{"순번", "반", "시작번호", "끝번호", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(widths, (std::vector<int>{36, 36, 72, 72, 40, 40, 40, 40, 40}));
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 22);
  const QFont header = model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>();
  EXPECT_EQ(header.pointSize(), 11);
  EXPECT_FALSE(header.bold());
  // The current cell starts on the first score column.
  EXPECT_EQ(grid->currentIndex(), model->index(0, 4));
  EXPECT_EQ(Cell(1, 4, Qt::BackgroundRole), QVariant());  // no card, nothing to mark

  // Hints over the fixed headers only.
  EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "시작번호");
  EXPECT_EQ(model->headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), "");

  // The kind of score: four items, the first chosen.
  auto* kinds = Child<QGroupBox>("RadioGroup1");
  QStringList items;
  for (QRadioButton* item : kinds->findChildren<QRadioButton*>()) items << item->text();
  EXPECT_EQ(items, (QStringList{"지필평가 점수", "지필평가 서답형 점수", "지필평가 기타 점수",
                                "수행평가 영역별 점수"}));
  EXPECT_EQ(screen->ScoreKind(), 0);
  EXPECT_EQ(Child<QPushButton>("BitBtn5")->toolTip(), "삭제할 카드 줄을 미리 클릭 후 [줄 삭제]");
  EXPECT_EQ(Child<QPushButton>("BitBtn6")->toolTip(), "파일로 저장한 학생점수.csv 파일 미리보기");
  // Preview is enabled even with no cards, because it opens a saved file.
  EXPECT_TRUE(Child<QPushButton>("BitBtn6")->isEnabled());  // opens the review
  EXPECT_EQ(Summary(0, 0), "카드 읽은 매수");
  EXPECT_EQ(Summary(1, 0), "반별 입력 현황");
}

TEST_F(ScoreScreenGridsTest, EnteredCardsShowTheirScoresColoursAndHints) {
  // Class 03, numbers 1-5: 8550 shows as 85.5, 10000 as 100 and 700 as 7, and -1 shows as an
  // empty, yellow cell.
  Enter(3, 1, {8550, -1, 10000, 0, 700});
  // The fixture fills in the end 10 as start+5-1 and pads the scores, so row 2 is all empty apart
  // from 1.
  Enter(3, 6, {100});
  Enter(12, 1, {});
  EXPECT_EQ(grid->model()->rowCount(), 3);
  QStringList first;
  for (int column = 0; column < 9; ++column) first << Cell(1, column).toString();
  EXPECT_EQ(first, (QStringList{"1", "03", "1", "5", "85.5", "", "100", "0", "7"}));
  // The start number is blue and the end number green.
  EXPECT_EQ(Cell(1, 2, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0xFF));
  EXPECT_EQ(Cell(1, 3, Qt::ForegroundRole).value<QColor>(), QColor(0, 0x80, 0));
  EXPECT_EQ(Cell(1, 5, Qt::BackgroundRole).value<QColor>(), kYellow);
  EXPECT_EQ(Cell(1, 7, Qt::BackgroundRole), QVariant());  // a score of 0 is a score
  EXPECT_EQ(Cell(2, 5, Qt::BackgroundRole).value<QColor>(), kYellow);
  for (int column = 0; column < 9; ++column) {
    EXPECT_EQ(Cell(1, column, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  }

  // The class stands out on the first row and where it changes.
  EXPECT_EQ(Cell(1, 1, Qt::ForegroundRole).value<QColor>(), kOrange);
  EXPECT_TRUE(Cell(1, 1, Qt::FontRole).value<QFont>().bold());
  // Row 2 repeats class 03 and has no colour of its own. Row 3 begins class 12, so it is orange
  // again.
  EXPECT_FALSE(Cell(2, 1, Qt::ForegroundRole).isValid());
  EXPECT_FALSE(Cell(2, 1, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(Cell(3, 1, Qt::ForegroundRole).value<QColor>(), kOrange);

  EXPECT_EQ(Cell(1, 0, Qt::ToolTipRole).toString(), "순번");
  EXPECT_EQ(Cell(1, 4, Qt::ToolTipRole).toString(), "03반 1번 85.5점");
  // An empty score still gets a hint, ending in 점 with no number.
  EXPECT_EQ(Cell(2, 8, Qt::ToolTipRole).toString(), "03반 10번 점");

  // Summary row 0 names one class per column from column 1 onward, and row 1 counts its cards, so
  // class 03 shows 2.
  EXPECT_EQ(Summary(0, 1), "03반");
  EXPECT_EQ(Summary(1, 1), "2");
  EXPECT_EQ(Summary(0, 2), "12반");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "3");
  // Once cards are in, the read button reads on, and grade and subject are locked.
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 계속 읽기");
  EXPECT_FALSE(Child<QWidget>("HakCombo")->isEnabled());
  EXPECT_FALSE(Child<QWidget>("GwaEdit")->isEnabled());
}

TEST_F(ScoreScreenGridsTest, DeletingRowTwoOfThree) {
  Enter(3, 1, {100});
  Enter(4, 1, {200});
  Enter(4, 6, {300});
  // Model row 1 is the second card, class 04 numbers 1-5.
  grid->setCurrentIndex(grid->model()->index(1, 4));
  dialogs.yes_no = {false, true};
  auto* delete_button = Child<QPushButton>("BitBtn5");
  delete_button->click();
  EXPECT_EQ(screen->cards().Count(), 3);
  delete_button->click();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  // The question names the 순번, the class and the card's number range.
  EXPECT_EQ(dialogs.shown[1].text, Cp("< 순번 2 >  04 반 (1번 ~ 5번) 점수 카드를 삭제할까요?"));
  EXPECT_EQ(dialogs.shown[1].caption, Cp("삭제 확인"));
  EXPECT_EQ(grid->model()->rowCount(), 2);
  // The former third card moves up to 순번 2, with start 6 and its 300 shown as 3.
  EXPECT_EQ(Cell(2, 0).toString(), "2");
  EXPECT_EQ(Cell(2, 2).toString(), "6");
  EXPECT_EQ(Cell(2, 4).toString(), "3");
  // Class 04 now counts one card.
  EXPECT_EQ(Summary(1, 2), "1");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "3");  // until the next card

  // The last card: the grid keeps one empty row and the class its column.
  for (int row : {2, 1}) {
    grid->setCurrentIndex(grid->model()->index(row - 1, 4));
    dialogs.yes_no = {true};
    delete_button->click();
  }
  EXPECT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(Cell(1, 1).toString(), "");
  // After the last deletion class 04 keeps its summary column with a count of 0.
  EXPECT_EQ(Summary(0, 2), "04반");
  EXPECT_EQ(Summary(1, 2), "0");
  EXPECT_FALSE(Child<QWidget>("GwaEdit")->isEnabled());  // the selection stays locked
}

TEST_F(ScoreScreenGridsTest, ResetAsksThenEmptiesAndUnlocks) {
  Enter(3, 1, {100});
  dialogs.yes_no = {false, true};
  auto* reset = Child<QPushButton>("BitBtn4");
  reset->click();
  EXPECT_EQ(screen->cards().Count(), 1);
  reset->click();
  // Only the second click, answered yes, empties the screen; its question carries a warning icon.
  EXPECT_EQ(dialogs.shown[0].text, Cp("화면에 표시된 모든 카드를 삭제합니다\n\n정말 삭제할까요?"));
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kWarning);
  EXPECT_EQ(screen->cards().Count(), 0);
  EXPECT_EQ(Summary(0, 1), "");
  // Unlike deleting rows, a reset clears the total, restores the first read caption and unlocks
  // the selection.
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "");
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 카드 읽기");
  EXPECT_TRUE(Child<QWidget>("GwaEdit")->isEnabled());
}

// In a window 1280 pixels wide the 30 classes do not fit beside the total:
// the summary grid stays within the window and scrolls the class just met
// into sight.
TEST_F(ScoreScreenGridsTest, ThirtyClassesStayWithinReach) {
  screen->resize(1280, 600);
  for (int class_no = 1; class_no <= 30; ++class_no) Enter(class_no, 1, {});
  QApplication::processEvents();
  auto* summary_grid = Child<QTableView>("AdvGrid2");
  // Maps the summary grid's top-right corner into screen coordinates so it can be compared with
  // the window width.
  const QPoint right_edge = summary_grid->mapTo(screen.get(), summary_grid->rect().topRight());
  EXPECT_LE(right_edge.x(), screen->width());
  // Summary column 30 is the 30th class, because column 0 holds the row labels.
  const QRect last = summary_grid->visualRect(summary->index(1, 30));
  EXPECT_TRUE(summary_grid->viewport()->rect().contains(last)) << last.x();
}

TEST_F(ScoreScreenTest, SaveWritesTheChosenKindOfScoreAndEmptiesTheScreen) {
  Show();
  // Index 2 is grade 3, as the saved line shows.
  Child<QComboBox>("HakCombo")->setCurrentIndex(2);
  Child<QLineEdit>("GwaEdit")->setText("7");
  // A read that finds no reader takes the selection from the boxes.
  AbsentReader reader;
  screen->SetSheetReader(&reader);
  Child<QPushButton>("BitBtn1")->click();
  Enter(3, 1, {8550, -1, 10000, 0, 700});
  // The kind of score stays free while cards are in.
  Child<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>()[3]->click();
  EXPECT_EQ(screen->ScoreKind(), 3);

  dialogs.save_files = {folder.File("scores.CSV")};
  // BitBtn2 saves the cards.
  Child<QToolButton>("BitBtn2")->click();
  // Kind D comes from the fourth radio item, grade 3 and subject 07 come from the boxes, and the
  // five scores follow.
  EXPECT_EQ(folder.Read("scores.CSV"), "C,1,3,03,07,D,1,5,85.5,,100,0,7\r\n");
  ASSERT_FALSE(dialogs.file_requests.empty());
  EXPECT_NE(dialogs.file_requests.back().file_name.native().find(
                folder.File(Cp("VELMOR/수행평가영역별점수_3학년_07과목_")).native()),
            std::string::npos);
  EXPECT_EQ(dialogs.Last().text,
            folder.File("scores.CSV").UserText() + Cp("\n\n위 파일에 1 줄 저장 완료"));
  // A successful save empties the screen and unlocks the selection.
  EXPECT_EQ(screen->cards().Count(), 0);
  EXPECT_TRUE(Child<QWidget>("GwaEdit")->isEnabled());
}

TEST_F(ScoreScreenTest, ClosingOffersToSaveAndKeepsTheGrade) {
  Show();
  // Closing with no cards asks nothing but still stores the grade box's index.
  screen->FormClose();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(ReadConfig("vl_card3_HakCombo", "?"), "0");

  Show();
  Child<QComboBox>("HakCombo")->setCurrentIndex(2);
  Enter(3, 1, {100});
  // The save offer is declined, and the grade index 2 is still stored.
  dialogs.yes_no = {false};
  screen->FormClose();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, Cp("현재 읽은 카드를 저장할까요?"));
  EXPECT_EQ(dialogs.shown[0].caption, Cp("저장 확인"));
  EXPECT_EQ(ReadConfig("vl_card3_HakCombo", "?"), "2");

  // The next showing chooses it again; a stored index outside the list is grade 1.
  Show();
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 2);
  WriteConfig("vl_card3_HakCombo", "7");
  Show();
  // The out-of-range stored index 7 falls back to index 0.
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 0);
}

// A layout without students on a card: the grid keeps its four fixed
// columns, and reading is refused before the reader opens.
TEST_F(ScoreScreenTest, NoStudentsPerCardRefusesToRead) {
  // The layout is written before Show, which is when the screen reads it.
  WriteScoreLayout(0);
  Show();
  // With no students per card only the four fixed columns remain.
  EXPECT_EQ(Child<QTableView>("AdvGrid1")->model()->columnCount(), 4);
  Child<QLineEdit>("GwaEdit")->setText("7");
  Child<QPushButton>("BitBtn1")->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].caption, Cp("알림"));
  // The notice begins by naming the zero students-per-card setting.
  EXPECT_EQ(dialogs.shown[0].text.find(Cp("점수카드 설정의 [점수] 카드당 학생수가 0")), 0u);
  // After this refusal neither the read button nor the selection is locked.
  EXPECT_TRUE(Child<QPushButton>("BitBtn1")->isEnabled());
  EXPECT_TRUE(Child<QWidget>("GwaEdit")->isEnabled());
}

}  // namespace
}  // namespace tallyo::testing
