/*
 * Tests the text form of a layout record. LayoutTextOf writes one line per byte in use, holding
 * the value padded to three characters and its 1-based position, with CR LF line ends and a
 * closing [end] line. ReadLayoutText reads such text back. The reading rules checked here are
 * which lines count as values, that reading stops at the end mark, that any count other than the
 * kind's bytes_in_use is refused, and that values keep only their low eight bits.
 */
#include "settings/layout_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyo {
namespace {

// `count` value lines holding `value`, then "[end]".
std::string Lines(int count, const std::string& value = "7") {
  // Lines(2) gives the lines "7, pos 1" and "7, pos 2" and then "[end]", each ended by CR LF.
  std::string text;
  for (int k = 0; k < count; ++k) text += value + ", pos " + std::to_string(k + 1) + "\r\n";
  return text + "[end]\r\n";
}

TEST(LayoutTextTest, WritesEachByteInUseAndReadsItBack) {
  for (const CardKind& kind : kCardKinds) {
    SCOPED_TRACE(kind.preset_prefix);
    LayoutRecord record;
    // (k * 37 + 11) % 251 stays within 0 to 250 and varies from byte to byte, so a shifted or
    // dropped byte would show.
    for (size_t k = 0; k < record.bytes.size(); ++k) record.bytes[k] = (k * 37 + 11) % 251;
    std::string text = LayoutTextOf(kind, record);
    LayoutTextReading reading = ReadLayoutText(kind, text);
    ASSERT_TRUE(reading.ok()) << reading.error;
    ASSERT_EQ(reading.bytes.size(), static_cast<size_t>(kind.bytes_in_use));
    for (int k = 0; k < kind.bytes_in_use; ++k) EXPECT_EQ(reading.bytes[k], record.bytes[k]);
  }
}

TEST(LayoutTextTest, LinesArePaddedValuesWithTheirPositionsInCrLf) {
  LayoutRecord record;
  record.bytes[0] = 5;
  record.bytes[14] = 30;
  record.bytes[130] = 250;
  // Byte 1 is left unset and comes out as 0; the last line is position 131, the student kind's
  // byte count.
  std::string text = LayoutTextOf(CardKindOf(CardKindId::kStudent), record);
  EXPECT_TRUE(text.starts_with("5  , pos 1\r\n0  , pos 2\r\n"));
  EXPECT_NE(text.find("\r\n30 , pos 15\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n250, pos 131\r\n[end]\r\n"));
}

TEST(LayoutTextTest, ReadingRules) {
  const CardKind& student = CardKindOf(CardKindId::kStudent);
  const std::string kWrongCount = "설정 파일의 항목 갯수가 바르지 않습니다";
  const std::string kNoEnd = "설정 파일 형식이 바르지 않습니다 (end 없음)";
  struct Case {
    const char* what;
    std::string text;
    std::string error;
  };
  // Cutting 7 characters removes "[end]" and its CR LF. With 251 skipped, 130 values remain. In
  // the end-mark case the last CR LF is cut, so the line reads "[end]xyz" and the 1 after it is
  // not counted. The 240-character line counts as two values, since 129 + 2 = 131 is accepted.
  const Case cases[] = {
      {"no end line", Lines(131).substr(0, Lines(131).size() - 7), kNoEnd},
      {"empty file", "", kNoEnd},
      {"a value too few", Lines(130), kWrongCount},
      {"a value too many", Lines(132), kWrongCount},
      {"an answer-key layout", Lines(128), kWrongCount},
      {"a value above 250 is skipped", "251\r\n" + Lines(130), kWrongCount},
      {"empty lines are skipped", "\r\n\n" + Lines(131), ""},
      {"a line of spaces is the value 0", "   \r\n" + Lines(130), ""},
      {"leading commas are skipped", ",,7, pos 1\r\n" + Lines(130), ""},
      {"a line of commas is skipped", ",,,\r\n" + Lines(131), ""},
      {"LF line ends", "7\n" + Lines(130), ""},
      {"more text after the end mark", Lines(131).substr(0, Lines(131).size() - 2) + "xyz\r\n1\r\n",
       ""},
      {"values after the end mark are not read", Lines(130) + "5\r\n", kWrongCount},
      {"a long line is read in pieces", std::string(239, ' ') + "2\r\n" + Lines(129), ""},
      {"thousands of value lines", Lines(5000), kWrongCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadLayoutText(student, c.text).error, c.error);
  }
}

TEST(LayoutTextTest, ValuesGoByLineOrderAndKeepTheirLowEightBits) {
  const CardKind& score = CardKindOf(CardKindId::kScore);
  // -3 keeps its low eight bits, 256 - 3 = 253; " 12abc" reads as 12; the pos labels are ignored,
  // so "pos 99" still lands in byte 0. Two lines plus 125 give the score kind's 127 values.
  std::string text = "-3, pos 99\r\n 12abc, pos 1\r\n" + Lines(125, "0");
  LayoutTextReading reading = ReadLayoutText(score, text);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.bytes[0], 253);
  EXPECT_EQ(reading.bytes[1], 12);
  EXPECT_EQ(reading.bytes[2], 0);
}

}  // namespace
}  // namespace tallyo
