// The read button over the real driver and the reader simulator: the cards
// of a stack reach both grids, and the screen repaints every R cards.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/record_file.h"
#include "student_screen_fixture.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::testing {
namespace {

// Does what a question asks for (plugs the reader back in, say) before the
// scripted answer.
class ActingDialogs : public ScriptedDialogs {
 public:
  // The hook gets the question text before the scripted answer is taken, and an empty hook leaves
  // plain scripted behaviour.
  std::function<void(const std::string& text)> before_answer;
  bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) override {
    if (before_answer) before_answer(text);
    return ScriptedDialogs::AskYesNo(text, caption, icon);
  }
};

class ReadThroughSimulatorTest : public StudentScreenTest {
 protected:
  // Three cards of class 1, numbers 1..3, as the demo layout marks them.
  std::vector<Sheet> ThreeCards() {
    // Three fault-free cards for grade 2, subject 9 and 25 students per class.
    cardgen::StackOptions options;
    options.count = 3;
    options.fault_fraction = 0;
    options.grade = 2;
    options.subject = 9;
    options.students_per_class = 25;
    const LayoutRecord layout = DemoStudentLayout();
    std::vector<Sheet> sheets;
    for (const auto& card : cardgen::GenerateStudentCardStack(layout, options)) {
      sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
    }
    return sheets;
  }
  void ReadWithTheSelection() {
    // Index 1 selects grade 2, as StackReachesTheGridsWithARepaintEveryRCards checks, and subject
    // 9 matches the stack.
    Child<QComboBox>("HakCombo")->setCurrentIndex(1);
    Child<QLineEdit>("GwaEdit")->setText("9");
    Child<QPushButton>("BitBtn1")->click();
  }
  std::vector<QString> Numbers() {
    QAbstractItemModel* grid = Child<QTableView>("AdvGrid1")->model();
    std::vector<QString> numbers;
    for (int row = 0; row < screen->cards().Count(); ++row) {
      // Column 2 holds the student number.
      numbers.push_back(grid->index(row, 2).data().toString());
    }
    return numbers;
  }

  void SetUp() override {
    StudentScreenTest::SetUp();
    SchoolKind = 0;
    // The demo reader settings and student layout are written to their records before InitSettings
    // loads them. Each write must return 1.
    ASSERT_EQ(WriteLayoutRecord(DemoReaderSettings().bytes.data(), kReaderSettingsRecord), 1);
    ASSERT_EQ(WriteLayoutRecord(DemoStudentLayout().bytes.data(),
                                CardKindOf(CardKindId::kStudent).record),
              1);
    InitSettings();
  }
  void TearDown() override {
    StudentScreenTest::TearDown();
    // Resets the global reader settings so later tests start without the demo reader.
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

  Show();
  Child<QComboBox>("HakCombo")->setCurrentIndex(1);
  Child<QLineEdit>("GwaEdit")->setText("9");
  // Edit1 sets R to 5.
  Child<QLineEdit>("Edit1")->setText("5");
  // The only yes/no question expected is the one at the empty hopper, and it is answered No.
  dialogs.yes_no = {false};  // the empty hopper: stop
  Child<QPushButton>("BitBtn1")->click();

  ASSERT_EQ(dialogs.shown.size(), 1u) << Cp949ToUtf8(dialogs.shown[0].text);
  EXPECT_TRUE(dialogs.shown[0].text.ends_with(Cp("카드를 계속 읽을까요?")));
  // Before the first read, then after cards 5 and 10.
  EXPECT_EQ(dialogs.pending_event_runs, 3);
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

TEST_F(ReadThroughSimulatorTest, AReaderPluggedBackInIsReadOnAfterYes) {
  std::vector<Sheet> sheets = ThreeCards();
  // The unplug fault is on the second sheet, and its value is 5.
  sheets[1].faults.push_back({FaultKind::kUnplug, "", 5});  // pulled while card 2 is fed
  ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);
  // Plug() reconnects under the same port name.
  simulator.UseStablePortName();
  ActingDialogs acting;
  // The simulator is plugged back in only when the disconnect question is asked.
  acting.before_answer = [&](const std::string& text) {
    if (text.starts_with(Cp("리더와의 연결이 끊어졌습니다"))) simulator.Plug();
  };
  Show();
  // Yes continues after the reconnect, and No stops at the empty hopper.
  acting.yes_no = {true, false};  // yes after plugging in; no at the empty hopper
  ReadWithTheSelection();

  ASSERT_EQ(acting.shown.size(), 2u);
  EXPECT_TRUE(acting.shown[0].text.starts_with(Cp("리더와의 연결이 끊어졌습니다")));
  EXPECT_TRUE(acting.shown[1].text.starts_with(Cp("용지가 없습니다")))
      << Cp949ToUtf8(acting.shown[1].text);
  // Card 2 is lost with the unplug, and cards 1 and 3 are entered.
  EXPECT_EQ(Numbers(), (std::vector<QString>{"01", "03"}));
}

TEST_F(ReadThroughSimulatorTest, ASheetWithMoreColumnsThanTheLayoutFailsAloneAndTheNextOnesRead) {
  // The card has 205 timing marks, the layout says 45: the reader sends all
  // 205 column lines, at 2400 baud.
  std::vector<Sheet> sheets = ThreeCards();
  // The first sheet carries 205 column lines and a run-on fault.
  sheets[0].faults.push_back({FaultKind::kColumns, "", 205});
  sheets[0].faults.push_back({FaultKind::kRunOn});
  // This simulator is given 2400 baud.
  ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1, 2400);
  Show();
  dialogs.yes_no = {true, false};
  ReadWithTheSelection();

  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text,
            Cp("읽기 실패 - 리더가 요청(45칼럼)보다 많은 자료를 보냈습니다\n\n카드설정의 '카드 "
               "전체 칼럼수'가 카드의 타이밍마크 수와 같은지 확인하세요\n\n카드를 계속 "
               "읽을까요?"));
  EXPECT_TRUE(dialogs.shown[1].text.starts_with(Cp("용지가 없습니다")));
  // Only the faulty first card is lost, and cards 2 and 3 read normally.
  EXPECT_EQ(Numbers(), (std::vector<QString>{"02", "03"}));
}

}  // namespace
}  // namespace tallyo::testing
