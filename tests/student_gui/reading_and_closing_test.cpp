// The read button's loop as the screen runs it, the save button and closing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <functional>

#include "core/ini_file.h"
#include "student_screen_fixture.h"

namespace tallyo::testing {
namespace {

// A reader whose every sheet fails (or succeeds) after a look at the screen.
class WatchingReader : public SheetReader {
 public:
  // Runs inside each Read and can inspect or change the screen mid-loop; its return value and
  // message are what the loop sees for that sheet.
  std::function<int(std::string&)> on_read;
  int open_result = 0;
  int opens = 0;
  int reads = 0;
  int closes = 0;
  // The columns argument of the last Read, checked against kColumnCount from the fixture's layout.
  int column_count = 0;

  // A nonzero open_result, such as the -1 one test sets, makes the screen give up before any Read.
  int Open(const ReaderSettings&) override {
    ++opens;
    return open_result;
  }
  void SetSensitivity(int) override {}
  void SetTimingCheck(int) override {}
  // Counts are taken before on_read runs, so a read whose callback destroys the screen is still
  // counted.
  int Read(int columns, std::string& message) override {
    column_count = columns;
    ++reads;
    return on_read(message);
  }
  void Close() override { ++closes; }
  // For on_read: tells the loop it has waited this long for the reader.
  bool Waiting(int waited_ms) { return KeepWaiting(waited_ms); }
};

class ReadingAndClosingTest : public StudentScreenTest {
 protected:
  // Enters a card with zero scores straight into the card list, with no reader. ASSERT_TRUE stops
  // the test if the list refuses it.
  void EnterCard(int class_no, int number) {
    StudentCardEntry card;
    card.class_no = class_no;
    card.number = number;
    card.written_total = 0;
    card.other_score = 0;
    ASSERT_TRUE(screen->cards().EnterStudentCard(card));
  }
  bool Enabled(const char* name) { return Child<QWidget>(name)->isEnabled(); }

  WatchingReader reader;
};

TEST_F(ReadingAndClosingTest, ButtonsStayDisabledWhileTheLoopRuns) {
  Show();
  screen->SetSheetReader(&reader);
  Child<QLineEdit>("KyeEdit")->setText("01");
  Child<QLineEdit>("GwaEdit")->setText("7");
  std::vector<bool> enabled_inside;
  // Checks the five buttons while a sheet is being read, then clicks read again. opens staying 1
  // shows the second click started no loop.
  reader.on_read = [&](std::string& message) {
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn4", "BitBtn5", "BitBtn6"}) {
      enabled_inside.push_back(Enabled(name));
    }
    Child<QPushButton>("BitBtn1")->click();  // no second loop starts
    message = Cp("용지가 없습니다");
    return -102;
  };
  // Answering no to the continue question ends the loop after the first failed sheet.
  dialogs.yes_no = {false};
  Child<QPushButton>("BitBtn1")->click();

  EXPECT_EQ(enabled_inside, std::vector<bool>(5, false));
  EXPECT_EQ(reader.opens, 1);
  EXPECT_EQ(reader.closes, 1);
  EXPECT_EQ(reader.column_count, kColumnCount);
  // The reader's message is shown first, then a blank line and the question whether to go on
  // reading.
  EXPECT_EQ(dialogs.Texts(),
            std::vector<std::string>{Cp("용지가 없습니다\n\n카드를 계속 읽을까요?")});
  for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn4", "BitBtn5"}) {
    EXPECT_TRUE(Enabled(name)) << name;
  }
  EXPECT_TRUE(Enabled("BitBtn6"));  // the review of saved files, again after reading
  // The grade keeps the grade list's first choice. Department "01" becomes number 1 while its text
  // keeps the leading zero.
  EXPECT_EQ(screen->selection().grade, 1);
  EXPECT_EQ(screen->selection().department, 1);
  EXPECT_EQ(screen->selection().department_text, "01");
  EXPECT_EQ(screen->selection().subject, 7);
}

TEST_F(ReadingAndClosingTest, ReaderThatDoesNotOpenLeavesTheScreenAsItWas) {
  Show();
  Child<QLineEdit>("KyeEdit")->setText("1");
  Child<QLineEdit>("GwaEdit")->setText("3");
  // Sixty cards give the grid rows to scroll, so an unwanted scroll would show at the check of the
  // scroll bar below.
  for (int number = 1; number <= 60; ++number) EnterCard(1, number);
  auto* grid = Child<QTableView>("AdvGrid1");
  grid->scrollToTop();
  screen->SetSheetReader(&reader);
  reader.open_result = -1;  // the driver has told the user
  Child<QPushButton>("BitBtn1")->click();

  EXPECT_EQ(reader.opens, 1);
  EXPECT_EQ(reader.reads, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(Enabled("BitBtn1"));
  EXPECT_EQ(screen->cards().Count(), 60);
}

TEST_F(ReadingAndClosingTest, ScreenClosedInsideTheLoopEndsItSafely) {
  Show();
  screen->SetSheetReader(&reader);
  Child<QLineEdit>("KyeEdit")->setText("1");
  Child<QLineEdit>("GwaEdit")->setText("12");
  // Destroying the screen inside a read must still close the reader, end the loop and ask nothing,
  // even though the sheet reports 0.
  reader.on_read = [&](std::string&) {
    screen.reset();  // as the main window does when another screen is chosen
    return 0;
  };
  Child<QPushButton>("BitBtn1")->click();
  EXPECT_EQ(reader.closes, 1);
  EXPECT_FALSE(IsReadLoopRunning());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReadingAndClosingTest, AWaitForTheReaderShowsABarWhoseButtonStopsIt) {
  Show();
  screen->SetSheetReader(&reader);
  Child<QLineEdit>("KyeEdit")->setText("1");
  Child<QLineEdit>("GwaEdit")->setText("12");
  auto* bar = Child<QWidget>("WaitBar");
  std::vector<int> bar_shown_at;
  int waited = 0;
  reader.on_read = [&](std::string& message) {
    // Reports waits from 100 ms in 50 ms steps until KeepWaiting says to stop. The bar is visible
    // from the 500 ms report on.
    for (waited = 100; waited < 3000 && reader.Waiting(waited); waited += 50) {
      if (bar->isVisible()) bar_shown_at.push_back(waited);
      // After the stop click at 600, the report at 650 returns false, so the loop ends there.
      if (waited == 600) Child<QPushButton>("StopWaitButton")->click();
    }
    message = "stopped";
    return -117;
  };
  Child<QPushButton>("BitBtn1")->click();
  // A sheet being fed passes unseen; the bar comes once the wait lasts.
  EXPECT_EQ(bar_shown_at, (std::vector<int>{500, 550, 600}));
  EXPECT_EQ(waited, 650) << "the wait stops at the next moment";
  EXPECT_EQ(reader.reads, 1);
  EXPECT_EQ(reader.closes, 1);
  EXPECT_TRUE(dialogs.shown.empty()) << "nothing asked after a stop";
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(Enabled("BitBtn1"));
  EXPECT_EQ(Child<QPushButton>("StopWaitButton")->accessibleName(), QStringLiteral("읽기 멈춤"));
}

TEST_F(ReadingAndClosingTest, ACardConfigTooShortForTheLayoutIsNamedAndNothingIsRead) {
  // 600 zero bytes are too short for the layout, so Show warns once; the read button repeats the
  // same warning and never opens the reader.
  folder.Write("CARD.CFG", std::string(600, '\0'));
  Show();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kWarning);
  EXPECT_NE(dialogs.shown[0].text.find(Cp("학생카드 설정(4번째 기록)")), std::string::npos);
  screen->SetSheetReader(&reader);
  Child<QLineEdit>("KyeEdit")->setText("1");
  Child<QLineEdit>("GwaEdit")->setText("12");
  Child<QPushButton>("BitBtn1")->click();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, dialogs.shown[0].text);
  EXPECT_EQ(reader.opens, 0);
}

TEST_F(ReadingAndClosingTest, ClosingAsksToSaveOnlyWithCards) {
  Show();
  screen->FormClose();
  EXPECT_TRUE(dialogs.shown.empty());
  // The "?" default makes a missing option show up as "?" instead of an empty string.
  EXPECT_EQ(ReadConfig("vl_card2_Edit1", "?"), "1");

  Show();
  EnterCard(1, 1);
  Child<QLineEdit>("Edit1")->setText("4");
  dialogs.yes_no = {false};
  screen->FormClose();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, Cp("현재 읽은 카드를 저장할까요?"));
  EXPECT_EQ(dialogs.shown[0].caption, Cp("저장 확인"));
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kQuestion);
  EXPECT_EQ(ReadConfig("vl_card2_Edit1", "?"), "4");  // options written all the same

  // Yes offers the file; a cancelled dialog still writes the options.
  Show();
  EnterCard(1, 1);
  Child<QLineEdit>("Edit1")->setText("6");
  dialogs.yes_no = {true};
  // nullopt stands for a save dialog the user cancels.
  dialogs.save_files = {std::nullopt};
  screen->FormClose();
  EXPECT_EQ(dialogs.Last().kind, "save");
  EXPECT_EQ(ReadConfig("vl_card2_Edit1", "?"), "6");
}

TEST_F(ReadingAndClosingTest, SaveButtonWritesTheFileAndEmptiesTheScreen) {
  Show();
  auto* save = Child<QToolButton>("BitBtn2");
  // With no cards, the save button shows no dialog at all.
  save->click();
  EXPECT_TRUE(dialogs.shown.empty());  // nothing to save

  Child<QLineEdit>("KyeEdit")->setText("1");
  Child<QLineEdit>("GwaEdit")->setText("3");
  screen->SetSheetReader(&reader);
  // Every sheet fails at once, so the loop only takes the selection from the boxes and adds no
  // card.
  reader.on_read = [](std::string&) { return -1; };
  dialogs.yes_no = {false};
  Child<QPushButton>("BitBtn1")->click();  // takes the selection from the boxes
  EnterCard(2, 15);

  dialogs.save_files = {folder.File("answers.CSV")};
  save->click();
  // The line carries the card's class 2 and number 15 as "02,15" and subject 3 as "03".
  EXPECT_EQ(folder.Read("answers.CSV").substr(0, 17), "B,1,1,1,02,15,03,");
  EXPECT_EQ(dialogs.Last().caption, Cp("알림"));
  EXPECT_EQ(screen->cards().Count(), 0);
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "");
  EXPECT_TRUE(Enabled("GwaEdit"));
}

}  // namespace
}  // namespace tallyo::testing
