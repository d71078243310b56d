// Reader type 3: ENQ, a fixed block of 70 columns of 48 lines.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

// An empty stack and an unknown status map as they do for type 0, and only ENQ is sent.
TEST(Enq48Test, MapsTheStatusReplies) {
  const ReadOutcome no_paper = ReadFirstSheet(3, {}, 10);
  EXPECT_EQ(no_paper.result, -102);
  EXPECT_EQ(no_paper.message, "용지가 없습니다(S)");
  EXPECT_EQ(no_paper.sent, "\x05");
  const ReadOutcome other = ReadFirstSheet(3, {FaultSheet(FaultKind::kStatus, "X")}, 10);
  EXPECT_EQ(other.result, -1);
  EXPECT_EQ(other.message, "리더 오류입니다(X)");
}

// For both 10 and 140 requested, type 3 decodes 70 columns of 48 lines and returns 560, which is 8
// × 70.
TEST(Enq48Test, DecodesSeventyColumnsWhateverTheCount) {
  const Sheet sheet = PatternSheet(140);
  for (int columns : {10, 140}) {
    const ReadOutcome outcome = ReadFirstSheet(3, {sheet}, columns);
    EXPECT_EQ(outcome.result, 560) << outcome.message;
    EXPECT_EQ(MarkedCells(), SheetCells(sheet, 70, 48)) << columns;
  }
}

TEST(Enq48Test, BytesNotReceivedAreUnmarked) {
  // Byte 1 sets line 1 of column 1 (bit 6 is padding); byte 281 would carry
  // line 25 but never came.
  Sheet sheet;
  sheet.faults.push_back({FaultKind::kReply, "A@@@\r", 0});
  const ReadOutcome outcome = ReadFirstSheet(3, {sheet}, 10);
  // Only four bytes arrived before the CR, and the result counts exactly those four.
  EXPECT_EQ(outcome.result, 4);
  EXPECT_EQ(MarkedCells(), (Cells{{1, 1}}));
}

// A reply longer than the receive buffer fails its sheet with nothing marked. The driver still
// stays in step: the next sheet from the same simulator reads in full.
TEST(Enq48Test, AReplyBeyondTheReceiveBufferFailsAndTheNextSheetReads) {
  Sheet overlong = PatternSheet(70);
  overlong.faults.push_back({FaultKind::kLong, "", 7500});
  const Sheet good = PatternSheet(70);
  tallyo::testing::ReaderSimulator reader(3, {overlong, good});
  const ReadOutcome first = ReadSheet(reader, 3, 70);
  EXPECT_EQ(first.result, -1);
  EXPECT_EQ(first.message,
            "읽기 실패 - 리더의 응답이 너무 깁니다. 리더 종류와 통신 설정을 확인하세요");
  EXPECT_TRUE(MarkedCells().empty());
  const ReadOutcome second = ReadSheet(reader, 3, 70);
  EXPECT_EQ(second.result, 560) << second.message;
  EXPECT_EQ(MarkedCells(), SheetCells(good, 70, 48));
}

}  // namespace
}  // namespace varnel_test
