// Reader types 2, 6, 7, 8, 10 and 11: '?' status, then one text line per column.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace varnel_test {
namespace {

using tallyo::FaultKind;
using tallyo::Sheet;

struct StatusCase {
  std::vector<int> types;
  std::string status;
  int32_t result;
  std::string text;  // the message is text + "(" + status + ")"
};

// `asked` is every byte expected before the failure: the status query alone, or the query followed
// by the detail request.
void ExpectStatus(const StatusCase& c, const std::string& asked) {
  for (int type : c.types) {
    const ReadOutcome outcome =
        ReadFirstSheet(type, {FaultSheet(FaultKind::kStatus, c.status)}, 10);
    EXPECT_EQ(outcome.result, c.result) << "type " << type << " status " << c.status;
    EXPECT_EQ(outcome.message, c.text + "(" + c.status + ")") << "type " << type;
    EXPECT_EQ(outcome.sent, asked) << "type " << type;
  }
}

// Types 8 and 11 have their own results for statuses '6' to '<'; types 2 and 6 treat those
// characters as unknown.
TEST(LineListTest, MapsTheStatusesOfTheNumberReaders) {
  const StatusCase cases[] = {
      {{2, 6, 8, 11}, "5", -102, "용지가 없습니다"},
      {{2, 6, 8, 11}, "4", -104, "타이밍마크에 이상이 있습니다"},
      {{2, 6, 8, 11}, "3", -107, "카드에 이상이 있습니다"},
      {{2, 6, 8, 11}, "2", -103, "종이가 걸렸습니다"},
      {{2, 6, 8, 11}, "1", -108, "제어명령에 이상이 있습니다"},
      {{2, 6, 8, 11}, "X", -1, "리더 오류입니다"},
      {{8, 11}, "6", -110, "종이가 두장 걸렸습니다"},
      {{8, 11}, "7", -116, "REJECTER쪽에 종이걸림"},
      {{8, 11}, "8", -115, "REJECTER쪽의 HARD에러"},
      {{8, 11}, "9", -114, "COVER가 열렸습니다"},
      {{8, 11}, ":", -112, "종이전송에 이상있음/SKEW"},
      {{8, 11}, ";", -106, "해독 UNIT부의 HARD에러"},
      {{8, 11}, "<", -106, "해독 센서의 농도LEVEL 조정불량"},
      {{2, 6}, "6", -1, "리더 오류입니다"},
      {{2, 6}, "<", -1, "리더 오류입니다"},
  };
  for (const StatusCase& c : cases) ExpectStatus(c, "?\r");
}

// Types 7 and 10 ask for detail before judging the status. Only type 7 knows 'p', 'w', '2' and
// '3', and it treats '5' as unknown. The trailing spaces are part of the expected text.
TEST(LineListTest, MapsTheStatusesOfTheLetterReadersAfterAskingForDetail) {
  const StatusCase cases[] = {
      {{7, 10}, "B", -102, "용지가 없습니다"},
      {{7, 10}, "@", -104, "타이밍마크에 이상이 있습니다"},
      {{7, 10}, "4", -112, "용지 전송오류/SKEW "},
      {{7, 10}, "C", -113, "Hopper Set 불량 "},
      {{7, 10}, "D", -114, "Cover Open "},
      {{7, 10}, "Q", -111, "리더상태에 오류가 있습니다"},
      {{7}, "p", -111, "리더상태에 오류가 있습니다"},
      {{7}, "w", -111, "리더상태에 오류가 있습니다"},
      {{7, 10}, "1", -103, "종이가 걸렸습니다"},
      {{7}, "2", -103, "종이가 걸렸습니다"},
      {{7}, "3", -103, "종이가 걸렸습니다"},
      {{7, 10}, "A", -103, "종이가 걸렸습니다"},
      {{7, 10}, "P", -108, "제어명령에 이상이 있습니다"},
      {{7, 10}, "x", -1, "리더 오류입니다"},
      {{7}, "5", -1, "리더 오류입니다"},
  };
  for (const StatusCase& c : cases) ExpectStatus(c, "?\r?F\r");
}

// The count goes out as three digits after E001, so 90 becomes 090 and 1 becomes 001. Types 8 and
// 11 send one more command after the data. Type 2 decodes 24 lines; the others decode 48.
TEST(LineListTest, DecodesTheLineCharactersOfEveryType) {
  struct Case {
    int type;
    int columns;
    int lines;
    std::string command;
  };
  const Case cases[] = {
      {2, 90, 24,
       "?\r\x10"
       "E001090\r"},
      {6, 140, 48,
       "?\r\x10"
       "E001140\r"},
      {7, 1, 48,
       "?\r\x10"
       "E001001\r"},
      {8, 35, 48,
       "?\r\x10"
       "E001035\r\x13R04\r"},
      {10, 48, 48,
       "?\r\x10"
       "E001048\r"},
      {11, 140, 48,
       "?\r\x10"
       "E001140\r\x13R04\r"},
  };
  for (const Case& c : cases) {
    const Sheet sheet = PatternSheet(140);
    const ReadOutcome outcome = ReadFirstSheet(c.type, {sheet}, c.columns);
    EXPECT_EQ(outcome.result, 0) << outcome.message;
    EXPECT_EQ(outcome.sent, c.command) << "type " << c.type;
    EXPECT_EQ(MarkedCells(), SheetCells(sheet, c.columns, c.lines)) << "type " << c.type;
  }
}

TEST(LineListTest, IgnoresCharactersOutsideTheLines) {
  struct Case {
    int type;
    std::string reply;
    Cells cells;
  };
  const Case cases[] = {
      {2, "AC\r\r@x\r", {{1, 1}, {1, 3}}},  // '@' is below 'A', 'x' beyond line 48
      {6, "0_\r/`\r\r", {{1, 1}, {1, 48}}},
      // Only the first 48 characters of a line count.
      {6, std::string(48, '0') + "5\r\r\r", {{1, 1}}},
  };
  for (const Case& c : cases) {
    Sheet sheet;
    sheet.faults.push_back({FaultKind::kReply, c.reply, 0});
    // Three columns are requested, one per CR in each reply.
    const ReadOutcome outcome = ReadFirstSheet(c.type, {sheet}, 3);
    EXPECT_EQ(outcome.result, 0) << outcome.message;
    EXPECT_EQ(MarkedCells(), c.cells) << c.reply;
  }
}

// An overlong first column line fails the sheet, and the message names that column. The driver
// still reads to the end of the reply and sends its usual closing command, so the next sheet
// decodes in full.
TEST(LineListTest, AnOverlongColumnLineFailsTheSheetAndKeepsTheLineInStep) {
  for (int type : {6, 11}) {
    Sheet overlong = PatternSheet(10);
    overlong.faults.push_back({FaultKind::kLong, "", 3000});
    const Sheet good = PatternSheet(10);
    tallyo::testing::ReaderSimulator reader(type, {overlong, good});
    const ReadOutcome first = ReadSheet(reader, type, 10);
    EXPECT_EQ(first.result, -1);
    EXPECT_EQ(first.message,
              "읽기 실패 - 1번째 칼럼의 자료가 너무 깁니다. 리더 종류 설정을 확인하세요");
    EXPECT_TRUE(MarkedCells().empty());
    // The whole reply came, so the exchange ends as usual.
    EXPECT_EQ(first.sent, std::string("?\r\x10") + "E001010\r" + (type == 11 ? "\x13R04\r" : ""))
        << "type " << type;
    const ReadOutcome second = ReadSheet(reader, type, 10);
    EXPECT_EQ(second.result, 0) << second.message;
    EXPECT_EQ(MarkedCells(), SheetCells(good, 10, 48));
  }
}

}  // namespace
}  // namespace varnel_test
