// The program's wait handler: called while the library waits for the
// reader, able to stop the wait, and kept from entering the library.
#include <gtest/gtest.h>

#include <vector>

#include "driver_fixture.h"
#include "pty_peer.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

struct WaitLog {
  std::vector<int> waited_ms;
  int stop_after_ms = -1;  // -1: never stop
  bool enter_the_library = false;
  int32_t inner_read = 0;
};

int32_t RecordWait(void* context, int32_t waited_ms) {
  auto* log = static_cast<WaitLog*>(context);
  log->waited_ms.push_back(waited_ms);
  if (log->enter_the_library) {
    char message[VARNEL_MESSAGE_SIZE];
    log->inner_read = OmrRead(10, message);
    OmrClose();
  }
  return log->stop_after_ms >= 0 && waited_ms >= log->stop_after_ms;
}

class WaitHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { VarnelSetWaitHandler(RecordWait, &log); }
  void TearDown() override { VarnelSetWaitHandler(nullptr, nullptr); }
  WaitLog log;
};

TEST_F(WaitHandlerTest, StopsTheWaitForASilentReaderAndTheNextSheetReads) {
  Sheet silent = FaultSheet(FaultKind::kSilence, "", 0, tallyo::FaultTarget::kStatus);
  Sheet next;
  next.columns = 10;
  next.Mark(4, 2);
  tallyo::testing::ReaderSimulator reader(7, {silent, next});
  ASSERT_EQ(OpenReader(7, reader.port_code()), 0);
  log.stop_after_ms = 300;
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(10, message), VARNEL_READ_STOPPED);
  EXPECT_STREQ(message, "리더를 기다리다 읽기를 멈추었습니다");
  // Called every moment of the wait, with the time waited so far.
  ASSERT_GE(log.waited_ms.size(), 4u);
  for (size_t i = 1; i < log.waited_ms.size(); ++i)
    EXPECT_GT(log.waited_ms[i], log.waited_ms[i - 1]);
  EXPECT_GE(log.waited_ms.back(), 300);
  EXPECT_LT(log.waited_ms.back(), 7000) << "the byte timeout came first";

  log.stop_after_ms = -1;
  EXPECT_EQ(OmrRead(10, message), 0) << message;
  EXPECT_EQ(MarkedCells(), (Cells{{4, 2}}));
  OmrClose();
}

TEST_F(WaitHandlerTest, ASlowReplyIsWaitedForAndTheHandlerCannotEnterTheLibrary) {
  // At 150 baud every byte takes 67 ms: the handler runs between them.
  Sheet sheet;
  sheet.columns = 2;
  sheet.Mark(2, 7);
  tallyo::testing::ReaderSimulator reader(0, {sheet}, 1, 150);
  ASSERT_EQ(OpenReader(0, reader.port_code()), 0);
  ErrorBoxRecorder boxes;
  log.enter_the_library = true;
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(2, message), 4) << message;
  EXPECT_EQ(MarkedCells(), (Cells{{2, 7}}));
  EXPECT_FALSE(log.waited_ms.empty());
  EXPECT_EQ(log.inner_read, -1);
  ASSERT_GE(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].title, "OmrRead 호출오류");
  EXPECT_EQ(boxes.boxes()[1].title, "OmrClose 호출오류");
  OmrClose();
}

TEST_F(WaitHandlerTest, AReplyThatKeepsComingForLongHasTheHandlerCalledOnTime) {
  // Some 110 bytes at 2400 baud: a reply that streams in for half a second
  // without a pause long enough for a wait of its own.
  Sheet sheet;
  sheet.columns = 10;
  for (int column = 1; column <= 10; ++column) {
    for (int line = 1; line <= 10; ++line) sheet.Mark(column, line + column);
  }
  tallyo::testing::ReaderSimulator reader(7, {sheet}, 1, 2400);
  ASSERT_EQ(OpenReader(7, reader.port_code()), 0);
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(10, message), 0) << message;
  EXPECT_EQ(MarkedCells().size(), 100u);
  // About every 50 ms, each time with the little waited for the byte in hand.
  EXPECT_GE(log.waited_ms.size(), 6u);
  for (int waited_ms : log.waited_ms) EXPECT_LT(waited_ms, 50);
  OmrClose();
}

// A read that takes two slow answers (the status, then the sheet) is one
// wait for the reader: the handler's moment comes from the read's start,
// not from the last command sent.
TEST_F(WaitHandlerTest, TheHandlersMomentCountsFromTheReadsStartAcrossItsCommands) {
  PtyPeer peer;
  PortName port(0, peer.device());
  ASSERT_EQ(OpenReader(7, 0), 0);
  // Each answer comes 45 ms after its command: without a handler call
  // within the read, the program could not paint for 90 ms.
  peer.Serve({{2, "0", 45}, {9, "1\r", 45}});
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(1, message), 0) << message;
  EXPECT_EQ(MarkedCells(), (Cells{{1, 2}}));
  EXPECT_FALSE(log.waited_ms.empty());
  OmrClose();
  peer.Finish();
}

// After a reply with a pause in it, the line must stay quiet for twice that
// pause before the reply counts as ended: the handler's moments come on time
// then too, or a paint the program holds would wait for the whole check.
TEST_F(WaitHandlerTest, TheQuietAfterAPausedReplyHasTheHandlerCalledOnTime) {
  PtyPeer peer;
  PortName port(0, peer.device());
  ASSERT_EQ(OpenReader(7, 0), 0);
  // The second column's end comes 30 ms after the first: the read then
  // watches the line for 50 ms more, past the handler's moment.
  peer.Serve({{2, "0", 0}, {9, "1\r", 0}, {0, "\r", 30}});
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(2, message), 0) << message;
  EXPECT_EQ(MarkedCells(), (Cells{{1, 2}}));
  EXPECT_FALSE(log.waited_ms.empty());
  OmrClose();
  peer.Finish();
}

}  // namespace
}  // namespace varnel_test
