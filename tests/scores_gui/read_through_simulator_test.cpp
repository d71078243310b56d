// The read button over the real driver and the reader simulator: a stack of
// score cards, one of them faulty, reaches both grids, and the screen lets
// window messages run after every sheet.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "score_screen_fixture.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/score_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::testing {
namespace {

class ReadThroughSimulatorTest : public ScoreScreenTest {
 protected:
  void SetUp() override {
    ScoreScreenTest::SetUp();
    ASSERT_EQ(WriteLayoutRecord(DemoReaderSettings().bytes.data(), kReaderSettingsRecord), 1);
    ASSERT_EQ(
        WriteLayoutRecord(DemoScoreLayout().bytes.data(), CardKindOf(CardKindId::kScore).record),
        1);
    InitSettings();
  }
  void TearDown() override {
    ScoreScreenTest::TearDown();
    Reader = ReaderSettings{};
  }
};

TEST_F(ReadThroughSimulatorTest, StackReachesTheGrids) {
  const LayoutRecord layout = DemoScoreLayout();
  cardgen::ScoreStackOptions options;
  options.count = 4;
  options.fault_fraction = 0;
  options.grade = 2;
  options.subject = 9;
  options.students_per_class = 30;
  std::vector<cardgen::GeneratedScoreCard> stack = cardgen::GenerateScoreCardStack(layout, options);
  // The third card's fourth student has two marks in his units digit.
  stack[2].content.scores[3] = 855;
  stack[2].content.digit_faults.push_back(
      {cardgen::ScoreDigitField::kScore, 1, 4, cardgen::DigitMark::kTwoMarks});
  std::vector<Sheet> sheets;
  for (const auto& card : stack) sheets.push_back(cardgen::MarkScoreCard(layout, card.content));
  ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);

  Show();
  Child<QComboBox>("HakCombo")->setCurrentIndex(1);
  Child<QLineEdit>("GwaEdit")->setText("9");
  dialogs.inputs = {"85.5"};
  dialogs.yes_no = {false};  // the empty hopper: stop
  Child<QPushButton>("BitBtn1")->click();

  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].caption, Cp("4번 점수 표기 오류(8*,5)"));
  EXPECT_TRUE(dialogs.shown[1].text.ends_with(Cp("카드를 계속 읽을까요?")));
  // Before the first read, then after each of the four cards.
  EXPECT_EQ(dialogs.pending_event_runs, 5);
  ASSERT_EQ(screen->cards().Count(), 4);
  QAbstractItemModel* grid = Child<QTableView>("AdvGrid1")->model();
  ASSERT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid->index(2, 1).data().toString(), "02");
  EXPECT_EQ(grid->index(2, 2).data().toString(), "1");
  EXPECT_EQ(grid->index(2, 3).data().toString(), "20");
  EXPECT_EQ(grid->index(2, 4 + 3).data().toString(), "85.5");
  EXPECT_EQ(grid->index(3, 2).data().toString(), "21");
  QAbstractItemModel* summary = Child<QTableView>("AdvGrid2")->model();
  EXPECT_EQ(summary->index(0, 2).data().toString(), "02반");
  EXPECT_EQ(summary->index(1, 2).data().toString(), "2");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "4");
  EXPECT_TRUE(Child<QPushButton>("BitBtn1")->isEnabled());
  EXPECT_EQ(screen->selection().grade, 2);
  EXPECT_EQ(screen->selection().subject, 9);
}

}  // namespace
}  // namespace tallyo::testing
