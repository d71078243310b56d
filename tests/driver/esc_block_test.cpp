// Reader types 5 and 9: escape commands, eight bytes of six lines per column.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::FaultTarget;
using tallyo::Sheet;

// These two commands, in this order, make up everything a successful read sends.
const std::string kQuery = "\x1bQSTS\r";
const std::string kRead = "\x1bREAD\r";

// A status reply: acknowledgement CR, state byte, six filler bytes, the
// flag byte, two more, CR.
Sheet StatusSheet(char state, char flags) {
  return FaultSheet(FaultKind::kReply, std::string{'\r', state} + "000000" + flags + "00\r", 0,
                    FaultTarget::kStatus);
}

// The order in which the flags are checked shows in overlapping cases: 0x50 still gives no paper,
// and 0x51 gives a double sheet rather than the jam that 0x41 gives. With 0x03, the state byte
// decides: '1' is a reader-state error and 'X' a command error.
TEST(EscBlockTest, MapsTheStatusFlagsInTheirOrder) {
  struct Case {
    char state, flags;
    int32_t result;
    std::string message;
  };
  const Case cases[] = {
      {'0', 0x02, -102, "용지가 없습니다"},
      {'1', 0x50, -102, "용지가 없습니다"},  // no paper is looked at first
      {'0', 0x11, -110, "용지가 두장 걸렸습니다"},
      {'0', 0x51, -110, "용지가 두장 걸렸습니다"},
      {'0', 0x41, -103, "용지가 걸렸습니다"},
      {'1', 0x03, -111, "리더상태에 오류가 있습니다"},
      {'X', 0x03, -108, "제어명령에 이상이 있습니다"},
  };
  for (int type : {5, 9}) {
    for (const Case& c : cases) {
      const ReadOutcome outcome = ReadFirstSheet(type, {StatusSheet(c.state, c.flags)}, 10);
      // int{} prints the flag as a number instead of a raw character.
      EXPECT_EQ(outcome.result, c.result) << "type " << type << " flags " << int{c.flags};
      EXPECT_EQ(outcome.message, c.message);
      // Type 9 lowers its hopper when it is out of paper.
      const bool lowers = type == 9 && c.result == -102;
      EXPECT_EQ(outcome.sent, kQuery + (lowers ? "\x1bHOPR U\r" : ""));
    }
  }
}

// An answer without the leading CR gives -109. A status too short to hold the flag byte gives -1,
// and its bytes are quoted, with the non-printing one written in hexadecimal.
TEST(EscBlockTest, ReportsAnUnacknowledgedCommandAndAShortStatus) {
  const ReadOutcome wrong_answer =
      ReadFirstSheet(5, {FaultSheet(FaultKind::kReply, "X", 0, FaultTarget::kStatus)}, 10);
  EXPECT_EQ(wrong_answer.result, -109);
  EXPECT_EQ(wrong_answer.message, "리더에서 응답이 없습니다");
  // Fewer than eight status bytes hold no flag byte to judge by.
  const ReadOutcome short_status =
      ReadFirstSheet(5, {FaultSheet(FaultKind::kReply, "\r0\x01\r", 0, FaultTarget::kStatus)}, 10);
  EXPECT_EQ(short_status.result, -1);
  EXPECT_EQ(short_status.message, "리더 오류입니다(0<0x01>)");
}

// Type 9 sends the hopper command before READ for flags 0x01 but not for 0x03; type 5 sends no
// hopper command at all.
TEST(EscBlockTest, RaisesTheHopperOfTypeNineOnlyWhenItIsDown) {
  const ReadOutcome down = ReadFirstSheet(9, {StatusSheet('0', 0x01)}, 10);
  EXPECT_EQ(down.sent, kQuery + "\x1bHOPR L\r" + kRead);
  const ReadOutcome up = ReadFirstSheet(9, {StatusSheet('0', 0x03)}, 10);
  EXPECT_EQ(up.sent, kQuery + kRead);
  const ReadOutcome other_type = ReadFirstSheet(5, {StatusSheet('0', 0x01)}, 10);
  EXPECT_EQ(other_type.sent, kQuery + kRead);
}

// Both types return eight per column and decode all 48 lines.
TEST(EscBlockTest, DecodesFortyEightLinesOfEveryColumn) {
  for (int type : {5, 9}) {
    for (int columns : {2, 140}) {
      const Sheet sheet = PatternSheet(columns);
      const ReadOutcome outcome = ReadFirstSheet(type, {sheet}, columns);
      EXPECT_EQ(outcome.result, 8 * columns) << outcome.message;
      EXPECT_EQ(outcome.sent, kQuery + kRead);
      EXPECT_EQ(MarkedCells(), SheetCells(sheet, columns, 48)) << "type " << type;
    }
  }
}

// The count is compared before decoding, so a mismatch leaves nothing marked. Unchecked, three
// columns give a result of 24 (8 × 3) and all three are decoded.
TEST(EscBlockTest, ChecksTheTimingMarkCountBeforeDecoding) {
  Sheet sheet = PatternSheet(140);
  sheet.faults.push_back({FaultKind::kColumns, "", 3});
  const ReadOutcome checked = ReadFirstSheet(5, {sheet}, 2);
  EXPECT_EQ(checked.result, -1);
  EXPECT_EQ(checked.message, "읽기 실패 - 타이밍마크 갯수 다름 (요청=2개, 수신=3개)");
  EXPECT_TRUE(MarkedCells().empty());
  const ReadOutcome unchecked = ReadFirstSheet(5, {sheet}, 2, {5, 0});
  EXPECT_EQ(unchecked.result, 24);
  EXPECT_EQ(MarkedCells(), SheetCells(sheet, 3, 48));
}

// 150 columns are sent and 140 are kept: 1120 = 8 × 140.
TEST(EscBlockTest, AReplyIsCutAtOneHundredFortyColumns) {
  Sheet sheet = PatternSheet(140);
  sheet.faults.push_back({FaultKind::kColumns, "", 150});
  const ReadOutcome outcome = ReadFirstSheet(5, {sheet}, 140);
  EXPECT_EQ(outcome.result, 1120) << outcome.message;
  EXPECT_EQ(MarkedCells(), SheetCells(sheet, 140, 48));
}

}  // namespace
}  // namespace varnel_test
