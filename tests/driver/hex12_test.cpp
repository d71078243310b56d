// Reader type 1: '?' status, then ten-column blocks of hexadecimal text.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

// Status characters '1' to '5' each have their own result, and any other character gives -1. Only
// the status query is sent, and no feed command follows a fault.
TEST(Hex12Test, MapsEveryStatusCharacter) {
  struct Case {
    std::string status;
    int32_t result;
    std::string message;
  };
  const Case cases[] = {
      {"5", -102, "용지가 없습니다(5)"},
      {"4", -104, "타이밍마크에 이상이 있습니다(4)"},
      {"3", -107, "카드에 이상이 있습니다(3)"},
      {"2", -103, "종이가 걸렸습니다(2)"},
      {"1", -108, "제어명령에 이상이 있습니다(1)"},
      {"9", -1, "리더 오류입니다(9)"},
  };
  for (const Case& c : cases) {
    const ReadOutcome outcome = ReadFirstSheet(1, {FaultSheet(FaultKind::kStatus, c.status)}, 10);
    EXPECT_EQ(outcome.result, c.result) << c.status;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.sent, "?\r") << "no feed command after a fault";
  }
}

// Columns are requested in blocks of ten, rounded up: 35 asks for 4 blocks and fills 40 columns, 1
// asks for one block and fills 10. Success returns 0, not a byte count.
TEST(Hex12Test, AsksForWholeBlocksAndFillsThem) {
  struct Case {
    int columns;
    std::string command;
    int filled;
  };
  const Case cases[] = {
      {35,
       "?\r\x10"
       "C\r4\r",
       40},
      {1,
       "?\r\x10"
       "C\r1\r",
       10},
      {140,
       "?\r\x10"
       "C\r14\r",
       140},
  };
  for (const Case& c : cases) {
    const Sheet sheet = PatternSheet(140);
    const ReadOutcome outcome = ReadFirstSheet(1, {sheet}, c.columns);
    EXPECT_EQ(outcome.result, 0) << outcome.message;
    EXPECT_EQ(outcome.sent, c.command);
    EXPECT_EQ(MarkedCells(), SheetCells(sheet, c.filled, 12)) << c.columns;
  }
}

TEST(Hex12Test, ReadsTheColumnTextAsHexadecimal) {
  // "801" sets lines 1 and 12; "fz0": lower-case digits count, reading stops
  // at 'z'; "   " is no number at all.
  Sheet sheet;
  std::string reply = "801fz0   ";
  reply += std::string(30 - reply.size(), '0');
  sheet.faults.push_back({FaultKind::kReply, reply, 0});
  const ReadOutcome outcome = ReadFirstSheet(1, {sheet}, 10);
  EXPECT_EQ(outcome.result, 0) << outcome.message;
  EXPECT_EQ(MarkedCells(), (Cells{{1, 1}, {1, 12}, {2, 9}, {2, 10}, {2, 11}, {2, 12}}));
}

// The reply stops partway, and the same three-second byte timeout as type 0 applies.
TEST(Hex12Test, AReplyThatStopsTimesOutAfterThreeSeconds) {
  const double start = NowSeconds();
  const ReadOutcome outcome = ReadFirstSheet(1, {FaultSheet(FaultKind::kSilence, "", 17)}, 10);
  const double waited = NowSeconds() - start;
  EXPECT_EQ(outcome.result, -101);
  EXPECT_EQ(outcome.message, "리더에서 문자읽기 오류입니다");
  EXPECT_GE(waited, 2.9);
  EXPECT_LT(waited, 6.0);
}

}  // namespace
}  // namespace varnel_test
