// The read button over the real driver and the reader simulator: a stack of
// answer-key cards reaches both grids and the save button writes them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "answer_key_screen_fixture.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/answer_key_card_stack.h"

namespace tallyo::testing {
namespace {

// Generates six fault-free cards for grade 2 and department 3, with subjects numbered from 11 up,
// and marks each one as a sheet for the simulator.
TEST_F(AnswerKeyScreenTest, StackReachesTheGridsAndIsSaved) {
  cardgen::AnswerKeyStackOptions options;
  options.count = 6;
  options.fault_fraction = 0;
  options.grade = 2;
  options.department = 3;
  options.first_subject = 11;
  const LayoutRecord layout = DemoAnswerKeyLayout();
  std::vector<Sheet> sheets;
  std::vector<cardgen::AnswerKeyCardContent> contents;
  for (const auto& card : cardgen::GenerateAnswerKeyCardStack(layout, options)) {
    sheets.push_back(cardgen::MarkAnswerKeyCard(layout, card.content));
    contents.push_back(card.content);
  }
  // The simulator uses the configured reader type and serves the sheets on port Reader.port + 1.
  ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);

  Show();
  // Index 1 is grade 2, which the selection checked below must report.
  Child<QComboBox>("HakCombo")->setCurrentIndex(1);
  Child<QLineEdit>("KyeEdit")->setText("3");
  // Once the six sheets are used up, the read loop asks whether to go on. The one scripted answer,
  // no, ends reading, and the size check below proves no other message appeared.
  dialogs.yes_no = {false};  // the empty hopper: stop
  Child<QPushButton>("BitBtn1")->click();

  ASSERT_EQ(dialogs.shown.size(), 1u) << Cp949ToUtf8(dialogs.shown[0].text);
  ASSERT_EQ(screen->cards().Count(), 6);
  QAbstractItemModel* grid = Child<QTableView>("AdvGrid1")->model();
  EXPECT_EQ(grid->rowCount(), 6);
  EXPECT_EQ(grid->index(5, 0).data().toString(), "6");
  // Subjects 11..16, so the sixth row shows 16.
  EXPECT_EQ(grid->index(5, 1).data().toString(), "16");
  // The detail grid holds the last card's answers.
  QAbstractItemModel* detail = Child<QTableView>("AdvGrid2")->model();
  // Question q sits at grid column 6 + q, because column 7 is question 1.
  for (int q = 1; q <= 60; ++q) {
    EXPECT_EQ(detail->index(0, q).data().toString(), grid->index(5, 6 + q).data().toString()) << q;
  }
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "6");
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 계속 읽기");
  EXPECT_FALSE(Child<QWidget>("KyeEdit")->isEnabled());
  EXPECT_EQ(screen->selection().grade, 2);
  EXPECT_EQ(screen->selection().department, 3);

  const FilePath saved = folder.File("key.CSV");
  dialogs.save_files = {saved};
  Child<QToolButton>("BitBtn2")->click();
  const std::string file = folder.Read("key.CSV");
  // Each saved line starts with "A". The assertion expects grade 2 and subject 11 among its
  // values.
  EXPECT_TRUE(file.starts_with("A,1,3,2,11,1,60,")) << file.substr(0, 40);
  // Six newline characters means one CRLF-ended line per card.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 6);
  EXPECT_EQ(dialogs.Last().text, saved.UserText() + Cp("\n\n위 파일에 6 과목 저장 완료"));
  // A save empties the screen.
  EXPECT_EQ(screen->cards().Count(), 0);
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 카드 읽기");
  EXPECT_TRUE(Child<QWidget>("KyeEdit")->isEnabled());
}

}  // namespace
}  // namespace tallyo::testing
