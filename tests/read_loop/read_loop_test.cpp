/*
 * Exercises RunReadLoop with a scripted reader and scripted dialogs. The loop opens the reader
 * with the global Reader settings, sets its sensitivity and timing check, reads sheets of the
 * step's column count and hands each one to decode_sheet until a negative decoder result, a No
 * answer or a stop ends it, then closes the reader. ScriptedReader answers each Read from its
 * script and, before answering, reports its wait moments through KeepWaiting, which is where
 * StopReaderWait and EndReadLoop act. CountingDialogs counts each time window messages run and
 * lets a test act as the user in that moment. The fixture swaps the global Reader settings in
 * SetUp and restores them in TearDown.
 */
#include "core/read_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using tallyo::FaultKind;
using tallyo::FaultTarget;
using tallyo::Sheet;
using testing::ScriptedDialogs;

// A reader that answers each read from a script and logs every call.
class ScriptedReader : public SheetReader {
 public:
  // Returned by Open as it stands; a nonzero value, such as -1, makes RunReadLoop give up before
  // any setting or read call.
  int open_result = 0;
  // Consumed front first, one entry per Read. Running past the end throws logic_error, so a loop
  // that reads once too often fails the test instead of hanging.
  std::deque<std::pair<int, std::string>> reads;  // result, driver text
  // Tests compare the whole log, so both the order and the exact text of each entry matter.
  std::vector<std::string> calls;

  int Open(const ReaderSettings& s) override {
    calls.push_back("open " + std::to_string(s.type) + " " + std::to_string(s.port));
    return open_result;
  }
  void SetSensitivity(int level) override { calls.push_back("sensor " + std::to_string(level)); }
  void SetTimingCheck(int flag) override { calls.push_back("timing " + std::to_string(flag)); }
  // Per read, the moments (milliseconds waited) at which it tells the loop
  // it waits for the reader before its scripted result.
  std::deque<std::vector<int>> waits;

  // The scripted result is popped before the waits, so a stopped read still uses up its script
  // entry. A read with no waits entry answers at once.
  int Read(int column_count, std::string& message) override {
    calls.push_back("read " + std::to_string(column_count));
    if (reads.empty()) throw std::logic_error("read beyond the script");
    auto [result, text] = reads.front();
    reads.pop_front();
    std::vector<int> moments;
    if (!waits.empty()) {
      moments = waits.front();
      waits.pop_front();
    }
    // The first moment for which KeepWaiting returns false ends the read with -117. For example,
    // with moments {500, 550, 600, 650} and a stop requested during the second refresh, the log
    // shows "stopped at 550".
    for (int waited_ms : moments) {
      if (!KeepWaiting(waited_ms)) {
        calls.push_back("stopped at " + std::to_string(waited_ms));
        message = "stopped";
        return -117;
      }
    }
    message = text;
    return result;
  }
  void Close() override { calls.push_back("close"); }
};

// Counts the moments the loop lets window messages run; the user may act
// in them.
class CountingDialogs : public ScriptedDialogs {
 public:
  // Counts from 1, and user sees the count after it is raised. Tests use that number to pick the
  // moment in which to act.
  int refreshes = 0;
  std::function<void(int refresh)> user;
  void ProcessPendingEvents() override {
    ++refreshes;
    if (user) user(refreshes);
  }
};

class ReadLoopTest : public ::testing::Test {
 protected:
  // Reader is global state shared with RunReadLoop, so it is saved here and put back in TearDown.
  // Without this, tests that change type or port would affect each other.
  void SetUp() override {
    saved_ = Reader;
    Reader = ReaderSettings{};
    Reader.type = 6;
    Reader.port = 2;
    Reader.sensitivity = 9;
  }
  void TearDown() override { Reader = saved_; }

  // Decodes every sheet with the next result of `results`.
  ReadLoopSteps Steps(std::deque<int> results) {
    ReadLoopSteps steps;
    steps.column_count = 37;
    steps.decode_sheet = [this, results]() mutable {
      ++decoded;
      int result = results.front();
      results.pop_front();
      return result;
    };
    return steps;
  }

  CountingDialogs dialogs;
  ScriptedReader reader;
  int decoded = 0;

 private:
  ReaderSettings saved_;
};

TEST_F(ReadLoopTest, OpensWithSavedSettingsReadsUntilDecoderStopsAndCloses) {
  // The read result 12 is not zero, yet the sheet is still decoded and no dialog is shown. Only
  // the decoder's -1 on the third sheet ends the loop.
  reader.reads = {{0, ""}, {12, ""}, {0, ""}};
  EXPECT_TRUE(RunReadLoop(Steps({0, 0, -1}), reader));
  EXPECT_EQ(reader.calls, (std::vector<std::string>{"open 6 2", "sensor 9", "timing 1", "read 37",
                                                    "read 37", "read 37", "close"}));
  EXPECT_EQ(decoded, 3);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.refreshes, 2);  // after the two sheets that did not end the loop
}

TEST_F(ReadLoopTest, FailedOpenEndsTheAttemptSilently) {
  reader.open_result = -1;
  EXPECT_FALSE(RunReadLoop(Steps({}), reader));
  // A failed open logs only the open call: no sensitivity, timing, read or close follows.
  EXPECT_EQ(reader.calls, std::vector<std::string>{"open 6 2"});
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(IsReadLoopRunning());
}

TEST_F(ReadLoopTest, SilentReaderWarnsAndStillDecodesTheEmptySheet) {
  // -101 is the silent-reader case. It brings a warning, and the empty sheet still goes to the
  // decoder, whose -1 ends the loop.
  reader.reads = {{-101, "리더에서 문자읽기 오류입니다"}};
  EXPECT_TRUE(RunReadLoop(Steps({-1}), reader));
  EXPECT_EQ(decoded, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].caption, "리더에서 문자읽기 오류");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kWarning);
  EXPECT_EQ(reader.calls.back(), "close");
}

TEST_F(ReadLoopTest, OtherFailuresAskWhetherToGoOn) {
  // Yes reads again without decoding the failed sheet; No ends the loop.
  reader.reads = {{-102, "용지가 없습니다"}, {0, ""}, {-103, ""}};
  dialogs.yes_no = {true, false};
  EXPECT_TRUE(RunReadLoop(Steps({0}), reader));
  EXPECT_EQ(decoded, 1);
  // The question is appended to the driver's text even when that text is empty, as the third read
  // shows.
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"용지가 없습니다\n\n카드를 계속 읽을까요?",
                                                       "\n\n카드를 계속 읽을까요?"}));
  EXPECT_EQ(dialogs.shown[0].caption, "알림");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kNone);
  EXPECT_EQ(reader.calls.back(), "close");
}

TEST_F(ReadLoopTest, RefreshesOnlyWhenTheScreenAsks) {
  reader.reads = {{0, ""}, {0, ""}, {0, ""}, {0, ""}};
  ReadLoopSteps steps = Steps({0, 0, 0, -1});
  int asked = 0;
  // refresh_now is asked once after each of the three sheets that do not end the loop. It answers
  // true only on the second ask, so window messages run just once.
  steps.refresh_now = [&] { return ++asked % 2 == 0; };
  EXPECT_TRUE(RunReadLoop(steps, reader));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(dialogs.refreshes, 1);
}

TEST_F(ReadLoopTest, NeverNestsAndClosesWhenTheDecoderThrows) {
  reader.reads = {{0, ""}};
  ReadLoopSteps steps;
  steps.column_count = 37;
  bool nested_started = true;
  // The decoder runs while the loop counts as running. A nested RunReadLoop returns false without
  // calling its reader, and the thrown error still leaves the outer reader closed and the loop no
  // longer running.
  steps.decode_sheet = [&]() -> int {
    EXPECT_TRUE(IsReadLoopRunning());
    ScriptedReader second;
    nested_started = RunReadLoop(Steps({-1}), second);
    EXPECT_TRUE(second.calls.empty());
    throw std::runtime_error("decoder failed");
  };
  EXPECT_THROW(RunReadLoop(steps, reader), std::runtime_error);
  EXPECT_FALSE(nested_started);
  EXPECT_EQ(reader.calls.back(), "close");
  EXPECT_FALSE(IsReadLoopRunning());
}

TEST_F(ReadLoopTest, ALongWaitForTheReaderShowsAndLetsWindowMessagesRun) {
  reader.reads = {{0, ""}, {0, ""}, {-1, ""}};
  // The first read's moments stop at 450 and never show the waiting state. The second read's 500,
  // 550 and 600 do, and the 50 before them does not.
  reader.waits = {{50, 100, 450}, {50, 500, 550, 600}, {}};
  ReadLoopSteps steps = Steps({0, 0});
  steps.refresh_now = [] { return false; };
  std::vector<std::string> shown;
  steps.show_waiting = [&](bool waiting) {
    shown.push_back((waiting ? "shown after " : "hidden after ") + std::to_string(decoded));
  };
  // The third read fails with -1, which brings the continue question; No ends the loop.
  dialogs.yes_no = {false};
  EXPECT_TRUE(RunReadLoop(steps, reader));
  // A sheet being fed passes unseen; the long wait shows once and runs
  // window messages at each of its three moments.
  EXPECT_EQ(shown, (std::vector<std::string>{"shown after 1", "hidden after 1"}));
  EXPECT_EQ(dialogs.refreshes, 3);
  EXPECT_EQ(decoded, 2);
}

// A paint the screen holds back must not wait for the reader: window
// messages run in every moment of a short wait while it is held.
TEST_F(ReadLoopTest, AShortWaitLetsWindowMessagesRunWhileThePaintIsHeld) {
  reader.reads = {{0, ""}, {-1, ""}};
  reader.waits = {{50, 100, 150, 200}};
  ReadLoopSteps steps = Steps({0});
  steps.refresh_now = [] { return false; };
  bool held = true;
  steps.paint_held = [&] { return held; };
  // Window messages run in the first 50 ms moment only because the paint is held. The user clears
  // the hold there, so the later short moments run none.
  dialogs.user = [&](int) { held = false; };  // the held paint is done
  bool shown = false;
  steps.show_waiting = [&](bool waiting) { shown = shown || waiting; };
  dialogs.yes_no = {false};
  EXPECT_TRUE(RunReadLoop(steps, reader));
  EXPECT_EQ(dialogs.refreshes, 1);
  EXPECT_FALSE(shown);
}

TEST_F(ReadLoopTest, StoppingTheWaitEndsTheLoopWithoutAQuestion) {
  reader.reads = {{0, ""}, {0, ""}};
  reader.waits = {{}, {500, 550, 600, 650}};
  ReadLoopSteps steps = Steps({0});
  steps.refresh_now = [] { return false; };
  bool waiting = false;
  steps.show_waiting = [&](bool shown) { waiting = shown; };
  // Stopped in the second moment: the wait ends in that very moment.
  dialogs.user = [](int refresh) {
    if (refresh == 2) StopReaderWait();
  };
  EXPECT_TRUE(RunReadLoop(steps, reader));
  // The stopped read returns -117, but neither a decode nor a question follows. The waiting state
  // shown at 500 is hidden again.
  EXPECT_EQ(reader.calls, (std::vector<std::string>{"open 6 2", "sensor 9", "timing 1", "read 37",
                                                    "read 37", "stopped at 550", "close"}));
  EXPECT_EQ(decoded, 1);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(waiting);
}

TEST_F(ReadLoopTest, LeavingEndsTheLoopAfterTheSheetInHandThenRunsWhatFollows) {
  struct Case {
    const char* name;
    std::pair<int, std::string> read_while_leaving;
    int decoded;
  };
  // The wait goes on; a sheet read is decoded, a failed read is not asked
  // about (a silent reader not warned about either).
  const Case cases[] = {
      {"read", {0, ""}, 2},
      {"silent", {-101, "리더에서 문자읽기 오류입니다"}, 1},
      {"jam", {-103, "종이가 걸렸습니다"}, 1},
  };
  for (const Case& c : cases) {
    ScriptedReader leaving_reader;
    leaving_reader.reads = {{0, ""}, c.read_while_leaving};
    leaving_reader.waits = {{}, {500, 550, 600}};
    // The fixture's counters are shared by every case, so they are cleared for each one.
    decoded = 0;
    dialogs.refreshes = 0;
    ReadLoopSteps steps = Steps({0, 0});
    std::vector<std::string> after;
    dialogs.user = [&](int refresh) {
      if (refresh == 2) {
        // The request is made in the second moment, 550, yet the wait runs to 600. The sheet in
        // hand is still handled, and no third read is made.
        EndReadLoop([&] {
          after.push_back(leaving_reader.calls.back());
          EXPECT_FALSE(IsReadLoopRunning());
        });
      }
    };
    EXPECT_TRUE(RunReadLoop(steps, leaving_reader)) << c.name;
    EXPECT_EQ(leaving_reader.calls.back(), "close") << c.name;
    EXPECT_EQ(std::count(leaving_reader.calls.begin(), leaving_reader.calls.end(), "read 37"), 2)
        << c.name;
    EXPECT_EQ(decoded, c.decoded) << c.name;
    EXPECT_TRUE(dialogs.shown.empty()) << c.name;
    // The callback logs "close" and sees the loop stopped, so it runs only after the reader has
    // been closed.
    EXPECT_EQ(after, std::vector<std::string>{"close"}) << c.name;
  }
}

TEST_F(ReadLoopTest, LeavingBetweenSheetsReadsNoMoreAndLeavingWithoutALoopIsAtOnce) {
  reader.reads = {{0, ""}};
  // Ending from the window messages after the first sheet stops the loop before a second read,
  // even though the decoder returned 0.
  dialogs.user = [](int) { EndReadLoop(); };
  EXPECT_TRUE(RunReadLoop(Steps({0}), reader));
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(reader.calls.back(), "close");

  bool ran = false;
  EndReadLoop([&] { ran = true; });
  EXPECT_TRUE(ran);
  // A request never carries over to the next loop.
  StopReaderWait();
  ScriptedReader next;
  next.reads = {{0, ""}, {0, ""}};
  next.waits = {{500}};
  dialogs.user = nullptr;
  decoded = 0;
  EXPECT_TRUE(RunReadLoop(Steps({0, -1}), next));
  EXPECT_EQ(decoded, 2);
}

TEST_F(ReadLoopTest, TheDriversWaitForASilentReaderShowsAndCanBeStopped) {
  Sheet silent;
  silent.columns = 10;
  silent.faults.push_back({FaultKind::kSilence, "", 0, FaultTarget::kStatus});
  testing::ReaderSimulator simulator(7, {silent}, 3);
  Reader.type = 7;
  Reader.port = simulator.port_code();
  Reader.speed = 2;
  Reader.data_bits = 1;
  std::vector<bool> shown;
  // No decoder results are scripted, because the stopped wait means no sheet is ever decoded.
  ReadLoopSteps steps = Steps({});
  steps.show_waiting = [&](bool waiting) { shown.push_back(waiting); };
  dialogs.user = [](int refresh) {
    if (refresh == 3) StopReaderWait();
  };
  // This overload takes no reader and opens with the global settings, which point at the
  // simulator's port and type 7.
  EXPECT_TRUE(RunReadLoop(steps));
  // The driver's own wait shows the waiting state and hides it again once the stop at the third
  // refresh ends it.
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  EXPECT_EQ(dialogs.refreshes, 3);
  EXPECT_EQ(decoded, 0);
  EXPECT_TRUE(dialogs.shown.empty()) << "no warning about the reader after a stop";
}

}  // namespace
}  // namespace tallyo
