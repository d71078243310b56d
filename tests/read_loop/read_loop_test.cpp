#include "core/read_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "support/scripted_dialogs.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;

// A reader that answers each read from a script and logs every call.
class ScriptedReader : public SheetReader {
 public:
  int open_result = 0;
  std::deque<std::pair<int, std::string>> reads;  // result, driver text
  std::vector<std::string> calls;

  int Open(const ReaderSettings& s) override {
    calls.push_back("open " + std::to_string(s.type) + " " + std::to_string(s.port));
    return open_result;
  }
  void SetSensitivity(int level) override { calls.push_back("sensor " + std::to_string(level)); }
  void SetTimingCheck(int flag) override { calls.push_back("timing " + std::to_string(flag)); }
  int Read(int column_count, std::string& message) override {
    calls.push_back("read " + std::to_string(column_count));
    if (reads.empty()) throw std::logic_error("read beyond the script");
    auto [result, text] = reads.front();
    reads.pop_front();
    message = text;
    return result;
  }
  void Close() override { calls.push_back("close"); }
};

// Counts the moments the loop lets window messages run.
class CountingDialogs : public ScriptedDialogs {
 public:
  int refreshes = 0;
  void ProcessPendingEvents() override { ++refreshes; }
};

class ReadLoopTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(reader.calls, std::vector<std::string>{"open 6 2"});
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(IsReadLoopRunning());
}

TEST_F(ReadLoopTest, SilentReaderWarnsAndStillDecodesTheEmptySheet) {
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

}  // namespace
}  // namespace tallyo
