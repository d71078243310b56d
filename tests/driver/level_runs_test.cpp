// Reader type 4: darkness levels with run-length compression.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

const char kIncomplete[] =
    "읽기 실패 - 자료 수신을 완료하지 못함, 용지를 바르게 넣고 다시 읽으세요";

// NAK, the run length with bit 6 set (as the reader sends it), the level.
std::string LevelRun(int length, char level) {
  // For example, a length of 48 gives the byte 0x70.
  return std::string{'\x15', static_cast<char>(0x40 | length), level};
}

Sheet ReplySheet(const std::string& line) {
  Sheet sheet;
  sheet.faults.push_back({FaultKind::kReply, line, 0});
  return sheet;
}

// A no-paper fault and a bare CRLF both give -102, and the J01 status gives the jam message. A
// column of 47 levels ending in CRLF, or of 49 ending in LF alone, counts as incomplete. Every
// case sends the same three bytes.
TEST(LevelRunsTest, MapsTheFaultReplies) {
  struct Case {
    Sheet sheet;
    int32_t result;
    std::string message;
  };
  const Case cases[] = {
      {FaultSheet(FaultKind::kNoPaper), -102, "용지가 없습니다. 리더 확인"},
      {ReplySheet("\r\n"), -102, "용지가 없습니다. 리더 확인"},
      {FaultSheet(FaultKind::kStatus, "J01"), -1,
       "읽기 실패 - 용지가 걸렸다면 제거 후 가지런히 넣고 다시 읽으세요"},
      {ReplySheet("a" + std::string(47, 'F') + "\r\n"), -1, kIncomplete},
      {ReplySheet("a" + std::string(49, 'F') + "\n"), -1, kIncomplete},
  };
  for (const Case& c : cases) {
    const ReadOutcome outcome = ReadFirstSheet(4, {c.sheet}, 1);
    EXPECT_EQ(outcome.result, c.result) << c.message;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.sent, "\x12r\x11");
  }
}

TEST(LevelRunsTest, DecodesLinesOneToFortySevenOfEveryColumn) {
  const Sheet sheet = PatternSheet(140);
  const ReadOutcome outcome = ReadFirstSheet(4, {sheet}, 140);
  EXPECT_EQ(outcome.result, 0) << outcome.message;
  EXPECT_EQ(MarkedCells(), SheetCells(sheet, 140, 47));
}

// A run gives its level to the positions it covers, and a cell is marked when the level reaches
// the sensitivity. 'F' marks at 5 and at 15, '9' marks at 9 but not at 10, and lower-case 'f'
// marks nothing even at 1.
TEST(LevelRunsTest, ARunCoversItsLengthAndMarksWhatReachesTheSensitivity) {
  struct Case {
    std::string line;
    int sensitivity;
    Cells cells;
  };
  Cells column_one;
  for (int line = 1; line <= 47; ++line) column_one.insert({1, line});
  const Cells none;
  const Case cases[] = {
      {"a" + LevelRun(48, 'F') + "\r\n", 5, column_one},
      {"a" + LevelRun(48, 'F') + "\r\n", 15, column_one},
      {"a" + LevelRun(48, '9') + "\n", 10, none},
      {"a" + LevelRun(48, '9') + "\n", 9, column_one},
      {"a" + LevelRun(48, 'f') + "\n", 1, none},  // lower case is level 0
      // Before the first 'a' everything is skipped; 'b' opens no column; the
      // 48th position is never marked.
      {"bF" + LevelRun(48, 'F') + "a" + LevelRun(46, '0') + "FF\r\n", 5, {{1, 47}}},
  };
  for (const Case& c : cases) {
    const ReadOutcome outcome = ReadFirstSheet(4, {ReplySheet(c.line)}, 1, {c.sensitivity, 1});
    EXPECT_EQ(outcome.result, 0) << outcome.message;
    EXPECT_EQ(MarkedCells(), c.cells) << c.sensitivity;
  }
}

TEST(LevelRunsTest, OpeningResetsTheSensitivityToFive) {
  Sheet sheet = PatternSheet(10);
  sheet.faults.push_back({FaultKind::kLevel, "", 5});
  tallyo::testing::ReaderSimulator reader(4, {sheet});
  // OmrSensor(9) is called before the open; the read must still mark the pattern as it would at
  // sensitivity five.
  OmrSensor(9);
  ASSERT_EQ(OpenReader(4, reader.port_code()), 0);
  char message[VARNEL_MESSAGE_SIZE];
  EXPECT_EQ(OmrRead(10, message), 0) << message;
  OmrClose();
  EXPECT_EQ(MarkedCells(), SheetCells(sheet, 10, 47));
}

// Type 4 decodes before comparing the count, unlike type 5, so a failed check leaves all 12
// decoded columns in the buffer.
TEST(LevelRunsTest, ChecksTheTimingMarkCountOnlyWhenAsked) {
  Sheet sheet = PatternSheet(140);
  sheet.faults.push_back({FaultKind::kColumns, "", 12});
  const ReadOutcome checked = ReadFirstSheet(4, {sheet}, 10);
  EXPECT_EQ(checked.result, -1);
  EXPECT_EQ(checked.message, "읽기 실패 - 타이밍마크 갯수 다름 (요청=10개, 수신=12개)");
  EXPECT_EQ(MarkedCells(), SheetCells(sheet, 12, 47)) << "decoded cells stay set";
  const ReadOutcome unchecked = ReadFirstSheet(4, {sheet}, 10, {5, 0});
  EXPECT_EQ(unchecked.result, 0);
  EXPECT_EQ(MarkedCells(), SheetCells(sheet, 12, 47));
}

// A line longer than the receive buffer fails the sheet and marks nothing.
TEST(LevelRunsTest, ALineBeyondTheReceiveBufferFails) {
  Sheet sheet = PatternSheet(140);
  sheet.faults.push_back({FaultKind::kLong, "", 9000});
  const ReadOutcome outcome = ReadFirstSheet(4, {sheet}, 140);
  EXPECT_EQ(outcome.result, -1);
  EXPECT_EQ(outcome.message,
            "읽기 실패 - 리더의 응답이 너무 깁니다. 리더 종류와 통신 설정을 확인하세요");
  EXPECT_TRUE(MarkedCells().empty());
}

}  // namespace
}  // namespace varnel_test
