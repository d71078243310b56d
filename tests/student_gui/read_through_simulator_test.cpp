// The read button over the real driver and the reader simulator: the cards
// of a stack reach both grids, and the screen repaints every R cards.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/card_kinds.h"
#include "core/record_file.h"
#include "student_screen_fixture.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::testing {
namespace {

// Counts the moments the loop lets window messages run.
class CountingDialogs : public ScriptedDialogs {
 public:
  int refreshes = 0;
  void ProcessPendingEvents() override { ++refreshes; }
};

class ReadThroughSimulatorTest : public StudentScreenTest {
 protected:
  void SetUp() override {
    StudentScreenTest::SetUp();
    SchoolKind = 0;
    ASSERT_EQ(WriteLayoutRecord(DemoReaderSettings().bytes.data(), kReaderSettingsRecord), 1);
    ASSERT_EQ(WriteLayoutRecord(DemoStudentLayout().bytes.data(),
                                CardKindOf(CardKindId::kStudent).record),
              1);
    InitSettings();
  }
  void TearDown() override {
    StudentScreenTest::TearDown();
    Reader = ReaderSettings{};
  }
};

TEST_F(ReadThroughSimulatorTest, StackReachesTheGridsWithARepaintEveryRCards) {
  cardgen::StackOptions options;
  options.count = 12;
  options.fault_fraction = 0;
  options.grade = 2;
  options.subject = 9;
  options.students_per_class = 25;
  const LayoutRecord layout = DemoStudentLayout();
  std::vector<Sheet> sheets;
  for (const auto& card : cardgen::GenerateStudentCardStack(layout, options)) {
    sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
  }
  ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);

  CountingDialogs counting;  // takes over from the fixture's dialogs
  Show();
  Child<QComboBox>("HakCombo")->setCurrentIndex(1);
  Child<QLineEdit>("GwaEdit")->setText("9");
  Child<QLineEdit>("Edit1")->setText("5");
  counting.yes_no = {false};  // the empty hopper: stop
  Child<QPushButton>("BitBtn1")->click();

  ASSERT_EQ(counting.shown.size(), 1u) << Cp949ToUtf8(counting.shown[0].text);
  EXPECT_TRUE(counting.shown[0].text.ends_with(Cp("카드를 계속 읽을까요?")));
  // Before the first read, then after cards 5 and 10.
  EXPECT_EQ(counting.refreshes, 3);
  ASSERT_EQ(screen->cards().Count(), 12);
  QAbstractItemModel* grid = Child<QTableView>("AdvGrid1")->model();
  EXPECT_EQ(grid->rowCount(), 12);
  EXPECT_EQ(grid->index(11, 0).data().toString(), "12");
  EXPECT_EQ(grid->index(11, 1).data().toString(), "01");
  EXPECT_EQ(grid->index(11, 2).data().toString(), "12");
  QAbstractItemModel* summary = Child<QTableView>("AdvGrid2")->model();
  EXPECT_EQ(summary->index(0, 1).data().toString(), "01반");
  EXPECT_EQ(summary->index(1, 1).data().toString(), "12");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "12");
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 계속 읽기");
  EXPECT_TRUE(Child<QPushButton>("BitBtn1")->isEnabled());
  EXPECT_FALSE(Child<QWidget>("GwaEdit")->isEnabled());
  EXPECT_EQ(screen->selection().grade, 2);
  EXPECT_EQ(screen->selection().subject, 9);
}

}  // namespace
}  // namespace tallyo::testing
