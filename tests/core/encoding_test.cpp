#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "core/cp949.h"

namespace tallyo {
namespace {

TEST(Encoding, KoreanLiteralsAreCp949Bytes) {
  EXPECT_EQ(std::string("리더에서 문자읽기").size(), 17u);
  EXPECT_EQ(std::string("알림").size(), 4u);
  EXPECT_EQ(std::string("공결"), "\xB0\xF8\xB0\xE1");
  EXPECT_EQ(std::string("Velmor OMR 카드리딩 프로그램 - 2011.05.02a").size(), 42u);
}

TEST(Encoding, RoundTripThroughUtf8) {
  const std::string cp949 = "학생답안_1학년 VELMOR.CSV";
  const std::string utf8 = Cp949ToUtf8(cp949);
  EXPECT_EQ(
      utf8,
      "\xED\x95\x99\xEC\x83\x9D\xEB\x8B\xB5\xEC\x95\x88_1\xED\x95\x99\xEB\x85\x84 VELMOR.CSV");
  EXPECT_EQ(Utf8ToCp949(utf8), cp949);
}

TEST(Encoding, AsciiIsTheSameInBoth) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(Cp949ToUtf8(ascii), ascii);
  EXPECT_EQ(Utf8ToCp949(ascii), ascii);
  // One byte beyond it takes the whole text through the conversion.
  EXPECT_EQ(Cp949ToUtf8(ascii + "\xB0\xA1"), ascii + "\xEA\xB0\x80");
}

TEST(Encoding, BrokenInputIsReplacedNotDropped) {
  EXPECT_EQ(Cp949ToUtf8("A\xFF"
                        "B"),
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(Cp949ToUtf8("A\xB0"), "A\xEF\xBF\xBD");        // cut-off double byte at the end
  EXPECT_EQ(Utf8ToCp949("\xE2\x82\xAC x"), "\xA2\xE6 x");  // the euro sign exists in CP949
  EXPECT_EQ(Utf8ToCp949("\xF0\x9F\x98\x80!"), "?!");       // an emoji does not
}

// The C library writes its error texts in the locale's encoding; messages
// are CP949 throughout, so the text is converted before it is appended.
TEST(Encoding, SystemTextsFollowTheLocaleIntoCp949) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  EXPECT_EQ(LocaleTextToCp949("\xEA\xB0\x80 x"), "\xB0\xA1 x");  // U+AC00
  EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(LocaleTextToCp949("ok \xEA"), "ok ?");
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace tallyo
