// The reader test against the reader simulator on a pseudo-terminal.
#include "settings/reader_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using testing::ReaderSimulator;
using testing::ScriptedDialogs;

// Shared by the simulator and by the settings that Run passes, so both sides agree on the sheet
// layout.
constexpr int kReaderType = 1;  // 12 lines

std::vector<Sheet> Sheets(int count) {
  std::vector<Sheet> sheets(static_cast<size_t>(count));
  for (size_t i = 0; i < sheets.size(); ++i) {
    sheets[i].columns = 90;
    sheets[i].Mark(5, 1);
    sheets[i].Mark(static_cast<int>(i) + 10, 12);
  }
  return sheets;
}

class ReaderTestTest : public ::testing::Test {
 protected:
  void Run(ReaderTestMode mode, int columns = 90) {
    // The settings carry the simulator's own port code, so TestReader opens that simulated port.
    // The column count defaults to the 90 columns the sheets are built with.
    test.TestReader(mode, {kReaderType, reader.port_code(), 0, 0, 1, 0, 5}, columns);
  }

  ScriptedDialogs dialogs;
  // Members are built in declaration order, so the scripted dialogs and the simulator exist before
  // the ReaderTest and are destroyed after it.
  ReaderSimulator reader{kReaderType, Sheets(3)};
  ReaderTest test;
};

TEST_F(ReaderTestTest, OneSheetShowsItsMarksAndCounts) {
  int redraws = 0;
  test.on_redraw = [&] { ++redraws; };
  test.ChangeReaderType(kReaderType);
  Run(ReaderTestMode::kOneSheet, 80);  // fewer timing marks than the sheet: still read
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(test.CounterText(), "1 매");
  EXPECT_EQ(test.MarkText(5, 1), "●");
  EXPECT_TRUE(test.IsMarked(10, 12));
  EXPECT_FALSE(test.IsMarked(11, 12));
  EXPECT_GT(redraws, 1);

  // The second run reads sheet 1. The counter goes on to 2, and the previous sheet's mark at
  // (10,12) is cleared rather than kept.
  Run(ReaderTestMode::kOneSheet);
  EXPECT_EQ(test.CounterText(), "2 매");
  EXPECT_TRUE(test.IsMarked(11, 12));
  EXPECT_FALSE(test.IsMarked(10, 12));
  test.ResetSheetCounter();
  // A reset counter shows an empty text, not "0 매", and the next run counts from 1 again.
  EXPECT_EQ(test.CounterText(), "");
  Run(ReaderTestMode::kOneSheet);
  EXPECT_EQ(test.CounterText(), "1 매");
}

TEST_F(ReaderTestTest, ContinuousReadsUntilTheNoPaperBox) {
  // All three sheets are read, then the empty simulator ends the run with one warning dialog.
  Run(ReaderTestMode::kContinuous);
  EXPECT_EQ(test.sheet_count(), 3);
  EXPECT_TRUE(test.IsMarked(12, 12));  // the last sheet stays shown
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().caption, "확인");
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
  EXPECT_FALSE(dialogs.Last().text.empty());
  // The port was given back: the next run opens it again.
  reader.Load(Sheets(1));
  // The count is not reset between runs, so it goes from 3 to 4.
  Run(ReaderTestMode::kOneSheet);
  EXPECT_EQ(test.sheet_count(), 4);
}

TEST_F(ReaderTestTest, AutoFeedCountsWithoutShowing) {
  reader.Load(Sheets(30));
  Run(ReaderTestMode::kAutoFeed);
  EXPECT_EQ(test.CounterText(), "30 매");
  // Auto-feed only counts, so every cell of the whole grid must stay unmarked.
  for (int column = 1; column <= kTestGridColumns; ++column) {
    for (int line = 1; line <= 12; ++line) ASSERT_FALSE(test.IsMarked(column, line));
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().caption, "확인");
}

TEST(ReaderTestGrid, RowsFollowTheReaderType) {
  ReaderTest test;
  struct Case {
    int type;
    int lines;
  };
  // Types 0 and 1 give 12 lines, 2 gives 24, and both 3 and 7 give 48.
  for (Case c : {Case{0, 12}, Case{1, 12}, Case{2, 24}, Case{3, 48}, Case{7, 48}}) {
    test.ChangeReaderType(c.type);
    EXPECT_EQ(test.lines(), c.lines) << c.type;
  }
  test.ChangeReaderType(2);
  EXPECT_EQ(test.RowHeading(0), "칼럼");
  EXPECT_EQ(test.RowHeading(1), "24행");
  EXPECT_EQ(test.RowHeading(24), " 1행");
  EXPECT_EQ(test.RowHeading(25), "칼럼");
  EXPECT_EQ(test.CellHint(12, 22), "12칼럼 3행");
}

}  // namespace
}  // namespace tallyo
