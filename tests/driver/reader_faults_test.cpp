// Faults every protocol family meets the same way: a device that goes away
// in the middle of a reply, and bytes that make no sense.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

const char kDeviceGone[] =
    "리더와의 연결이 끊어졌습니다. 통신케이블(USB 변환기)과 리더 전원을 확인하세요";

TEST(ReaderFaultsTest, ADeviceThatClosesMidReplyIsAFaultNotAHang) {
  for (int type = 0; type <= 11; ++type) {
    Sheet sheet = PatternSheet(140);
    sheet.faults.push_back({FaultKind::kClose, "", 5});
    tallyo::testing::ReaderSimulator reader(type, {sheet});
    // The device's name goes with it (a pseudo-terminal's number may soon
    // belong to another test's reader).
    reader.UseStablePortName();
    ASSERT_EQ(OpenReader(type, reader.port_code()), 0);
    char message[VARNEL_MESSAGE_SIZE];
    const double start = NowSeconds();
    EXPECT_EQ(OmrRead(140, message), -1) << "type " << type;
    EXPECT_STREQ(message, kDeviceGone) << "type " << type;
    // Asking again does not wait for a byte timeout either.
    EXPECT_EQ(OmrRead(140, message), -1);
    EXPECT_STREQ(message, kDeviceGone);
    EXPECT_LT(NowSeconds() - start, 2.5) << "type " << type << " waited for a timeout";
    EXPECT_EQ(OmrClose(), 0);
  }
}

Sheet SheetMarkedAt(int column, int line) {
  Sheet sheet;
  sheet.columns = 10;
  sheet.Mark(column, line);
  return sheet;
}

TEST(ReaderFaultsTest, ARepluggedReaderIsReadAgainWithoutReopeningTheConnection) {
  // One reader type of every protocol family.
  for (int type : {0, 1, 3, 4, 5, 7}) {
    Sheet pulled = SheetMarkedAt(1, 1);
    pulled.faults.push_back({FaultKind::kUnplug, "", 5});
    const Sheet after_replug = SheetMarkedAt(2, 3);
    const Sheet after_idle_replug = SheetMarkedAt(3, 5);
    tallyo::testing::ReaderSimulator reader(type, {pulled, after_replug, after_idle_replug});
    reader.UseStablePortName();
    ErrorBoxRecorder boxes;
    ASSERT_EQ(OpenReader(type, reader.port_code()), 0);
    char message[VARNEL_MESSAGE_SIZE];
    EXPECT_EQ(OmrRead(10, message), -1) << "type " << type;
    EXPECT_STREQ(message, kDeviceGone);
    // Still unplugged: the loss again, at once.
    const double start = NowSeconds();
    EXPECT_EQ(OmrRead(10, message), -1);
    EXPECT_STREQ(message, kDeviceGone);
    EXPECT_LT(NowSeconds() - start, 1.0) << "type " << type << " waited for a timeout";

    reader.Plug();
    EXPECT_GE(OmrRead(10, message), 0) << "type " << type << ": " << message;
    EXPECT_EQ(MarkedCells(), (Cells{{2, 3}})) << "type " << type;
    // Pulled and plugged in again between two sheets: the next read does
    // not even notice.
    reader.Unplug();
    reader.Plug();
    EXPECT_GE(OmrRead(10, message), 0) << "type " << type << ": " << message;
    EXPECT_EQ(MarkedCells(), (Cells{{3, 5}})) << "type " << type;
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(OmrClose(), 0);
  }
}

TEST(ReaderFaultsTest, AReaderThatSendsMoreThanAskedFailsThatSheetOnlyAndTheNextOnesRead) {
  const char kRunOnText[] =
      "읽기 실패 - 리더가 요청(45칼럼)보다 많은 자료를 보냈습니다\n\n카드설정의 '카드 전체 "
      "칼럼수'가 카드의 타이밍마크 수와 같은지 확인하세요";
  struct Case {
    int type;
    int columns_sent;  // for 45 asked
    int baud;          // slow enough that the surplus is still on its way
    std::string message;
  };
  const Case cases[] = {
      {7, 205, 2400, kRunOnText},  // 160 column lines more
      // Bytes that gather between two looks at the line show no pause: the
      // surplus must still be seen.
      {7, 205, 38400, kRunOnText},
      {1, 80, 2400, kRunOnText},  // 8 blocks for 5
      // 150 columns are cut at the 140 the reply can hold, which is already
      // a count that differs.
      {5, 150, 9600, "읽기 실패 - 타이밍마크 갯수 다름 (요청=45개, 수신=140개)"},
  };
  for (const Case& c : cases) {
    Sheet too_long = SheetMarkedAt(1, 1);
    too_long.columns = 45;
    too_long.faults = {{FaultKind::kColumns, "", c.columns_sent}, {FaultKind::kRunOn}};
    std::vector<Sheet> stack = {too_long};
    for (int line = 2; line <= 4; ++line) {
      stack.push_back(SheetMarkedAt(line, line));
      stack.back().columns = 45;
    }
    tallyo::testing::ReaderSimulator reader(c.type, stack, 1, c.baud);
    ASSERT_EQ(OpenReader(c.type, reader.port_code()), 0);
    char message[VARNEL_MESSAGE_SIZE];
    EXPECT_EQ(OmrRead(45, message), -1) << "type " << c.type;
    EXPECT_EQ(std::string(message), c.message) << "type " << c.type;
    EXPECT_TRUE(MarkedCells().empty()) << "type " << c.type;
    for (int line = 2; line <= 4; ++line) {
      EXPECT_GE(OmrRead(45, message), 0) << "type " << c.type << ": " << message;
      EXPECT_EQ(MarkedCells(), (Cells{{line, line}})) << "type " << c.type;
    }
    OmrClose();
  }
}

TEST(ReaderFaultsTest, GarbageNeverBreaksTheNextSheet) {
  for (int type = 0; type <= 11; ++type) {
    const Sheet good = PatternSheet(10);
    Sheet garbage = PatternSheet(10);
    garbage.faults.push_back({FaultKind::kGarbage, "", 7500});
    tallyo::testing::ReaderSimulator reader(type, {garbage, good});
    ReadSheet(reader, type, 10, {5, 1});  // any result, as long as nothing breaks
    const ReadOutcome next = ReadSheet(reader, type, 10);
    EXPECT_GE(next.result, 0) << "type " << type << ": " << next.message;
  }
}

TEST(ReaderFaultsTest, StatusBytesAUserCannotReadAreShownInHexadecimal) {
  struct Case {
    int type;
    tallyo::Fault status;
    int32_t result;
    std::string message;
  };
  const tallyo::FaultTarget at_status = tallyo::FaultTarget::kStatus;
  const Case cases[] = {
      {0, {FaultKind::kStatus, "\x9F"}, -1, "리더 오류입니다(<0x9F>)"},
      {0, {FaultKind::kStatus, "A\x01z"}, -1, "리더 오류입니다(A<0x01>z)"},
      {1, {FaultKind::kStatus, "\x07"}, -1, "리더 오류입니다(<0x07>)"},
      {3, {FaultKind::kStatus, "\xFF"}, -1, "리더 오류입니다(<0xFF>)"},
      {6, {FaultKind::kStatus, std::string(1, '\0')}, -1, "리더 오류입니다(<0x00>)"},
      {7, {FaultKind::kStatus, "\x80"}, -1, "리더 오류입니다(<0x80>)"},
      {5, {FaultKind::kReply, "\r\x1B\x02\r", 0, at_status}, -1, "리더 오류입니다(<0x1B><0x02>)"},
      // Printable statuses stay as they are.
      {1, {FaultKind::kStatus, "2"}, -103, "종이가 걸렸습니다(2)"},
  };
  for (const Case& c : cases) {
    Sheet sheet = PatternSheet(10);
    sheet.faults.push_back(c.status);
    const ReadOutcome outcome = ReadFirstSheet(c.type, {sheet}, 10);
    EXPECT_EQ(outcome.result, c.result) << "type " << c.type;
    EXPECT_EQ(outcome.message, c.message) << "type " << c.type;
  }
}

}  // namespace
}  // namespace varnel_test
