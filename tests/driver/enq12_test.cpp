// Reader type 0: ENQ, two bytes of six lines per column.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

// Each status word sent instead of data maps to a result and to a message ending in the word in
// parentheses. Any other word, whether long or a single letter, gives -1. Only ENQ goes out, and
// the buffer stays empty.
TEST(Enq12Test, MapsEveryStatusWord) {
  struct Case {
    std::string word;
    int32_t result;
    std::string message;
  };
  const Case cases[] = {
      {"S", -102, "용지가 없습니다(S)"},
      {"FEE", -103, "용지가 걸렸습니다(FEE)"},
      {"TJA", -104, "타이밍 마크에 이상이 있습니다(TJA)"},
      {"SYN", -105, "용지방향에 이상이 있습니다(SYN)"},
      {"SEN", -106, "센서에 이상이 있습니다(SEN)"},
      {"XYZ", -1, "리더 오류입니다(XYZ)"},
      {"Q", -1, "리더 오류입니다(Q)"},
  };
  for (const Case& c : cases) {
    const ReadOutcome outcome = ReadFirstSheet(0, {FaultSheet(FaultKind::kStatus, c.word)}, 10);
    EXPECT_EQ(outcome.result, c.result) << c.word;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.sent, "\x05");
    EXPECT_TRUE(MarkedCells().empty());
  }
  // An empty stack is the reader's own "no paper".
  const ReadOutcome empty = ReadFirstSheet(0, {}, 10);
  EXPECT_EQ(empty.result, -102);
  EXPECT_EQ(empty.message, "용지가 없습니다(S)");
}

TEST(Enq12Test, DecodesTwelveLinesOfEveryColumn) {
  for (int columns : {1, 35, 140}) {
    const Sheet sheet = PatternSheet(columns);
    const ReadOutcome outcome = ReadFirstSheet(0, {sheet}, columns);
    EXPECT_EQ(outcome.result, 2 * columns) << outcome.message;
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(MarkedCells(), SheetCells(sheet, columns, 12)) << columns;
  }
}

// With the check on, any count other than the 10 requested fails; short replies add the
// power-cycle hint, long ones do not. With the check off, the result still counts two per received
// column (160 columns give 320), while only the first 140 columns fill the buffer.
TEST(Enq12Test, ChecksTheTimingMarkCount) {
  struct Case {
    int sent_columns;
    int timing_check;
    int32_t result;
    std::string message;
  };
  const std::string power_cycle = "\n\n판독기 전원 껐다 켜고 START 버튼만 누른 후 다시 읽어보세요";
  const Case cases[] = {
      {9, 1, -1, "읽기 실패 - 타이밍마크 갯수 다름 (요청=10개, 수신=9개)" + power_cycle},
      {20, 1, -1, "읽기 실패 - 타이밍마크 갯수 다름 (요청=10개, 수신=20개)"},
      {0, 1, -1, "읽기 실패 - 타이밍마크 갯수 다름 (요청=10개, 수신=0개)" + power_cycle},
      {20, 0, 40, ""},
      {160, 0, 320, ""},
  };
  for (const Case& c : cases) {
    Sheet sheet = PatternSheet(140);
    sheet.faults.push_back({FaultKind::kColumns, "", c.sent_columns});
    const ReadOutcome outcome = ReadFirstSheet(0, {sheet}, 10, {5, c.timing_check});
    EXPECT_EQ(outcome.result, c.result) << c.sent_columns;
    EXPECT_EQ(outcome.message, c.message);
    // A refused sheet leaves nothing; an unchecked one fills what came, up to 140.
    const int filled = c.result < 0 ? 0 : std::min(c.sent_columns, 140);
    EXPECT_EQ(MarkedCells(), SheetCells(sheet, filled, 12)) << c.sent_columns;
  }
}

// The reply stops partway through, and the read gives up with -101 after the three-second wait for
// a byte.
TEST(Enq12Test, ASilentReaderTimesOutAfterThreeSeconds) {
  const double start = NowSeconds();
  const ReadOutcome outcome = ReadFirstSheet(0, {FaultSheet(FaultKind::kSilence, "", 5)}, 10);
  const double waited = NowSeconds() - start;
  EXPECT_EQ(outcome.result, -101);
  EXPECT_EQ(outcome.message, "리더에서 문자읽기 오류입니다");
  // Types 0 and 1 wait 3 s for a byte, the others 7 or 9 s.
  EXPECT_GE(waited, 2.9);
  EXPECT_LT(waited, 6.0);
}

}  // namespace
}  // namespace varnel_test
