#include "core/answer_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyo {
namespace {

TEST(AnswerValues, AnswerSetTexts) {
  struct Case {
    const char* digits;
    int answer_set;
    const char* padded;
    const char* csv;
  } cases[] = {
      {"", 0, "     ", ""},           {"3", 4, "3    ", "3"},
      {"31", 5, "13   ", "\"1,3\""},  {"551", 17, "15   ", "\"1,5\""},
      {"25", 18, "25   ", "\"2,5\""}, {"12345", 31, "12345", "\"1,2,3,4,5\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerSetFromDigits(c.digits), c.answer_set) << c.digits;
    EXPECT_EQ(AnswerSetToDigits(c.answer_set), c.padded) << c.answer_set;
    EXPECT_EQ(AnswerSetToCsv(c.answer_set), c.csv) << c.answer_set;
  }
  // Digits other than 1..5 and other characters are ignored.
  EXPECT_EQ(AnswerSetFromDigits("6"), 0);
  EXPECT_EQ(AnswerSetFromDigits("0 7*B"), 0);
  EXPECT_EQ(AnswerSetFromDigits("4,2"), 10);
  // Bits beyond option 5 never show.
  EXPECT_EQ(AnswerSetToDigits(32 | 1), "1    ");
  EXPECT_EQ(AnswerSetToCsv(-1), "\"1,2,3,4,5\"");
}

TEST(AnswerValues, FormatTrimmedNumber) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {12.34, "12.34"}, {12.5, "12.5"},       {100, "100"},        {0, "0"},
      {-3.25, "-3.25"}, {0.00004, "0"},       {1.23456, "1.2346"}, {1e20, "100000000000000000000"},
      {10, "10"},       {1000000, "1000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTrimmedNumber(c.value), c.text) << c.value;

  // Results are values: many can be held at once.
  std::vector<std::string> held;
  for (int i = 0; i < 10; ++i) held.push_back(FormatTrimmedNumber(i));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(held[i], std::to_string(i));
}

TEST(AnswerValues, ScoreToText) {
  struct Case {
    int value;
    const char* score_text;
    const char* tenths_text;
  } cases[] = {
      {1234, "12.34", "123.4"},  {10000, "100", "1000"}, {0, "0", "0"},
      {25, "0.25", "2.5"},       {-1, "", ""},           {-2, "공결", "공결"},
      {-3, "병결", "병결"},      {-4, "무단", "무단"},   {-5, "사고", "사고"},
      {-6, "기타", "기타"},      {-7, "상고", "상고"},   {-8, "", ""},
      {-2147483647 - 1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreToText(c.value), c.score_text) << c.value;
    EXPECT_EQ(ScoreTenthsToText(c.value), c.tenths_text) << c.value;
  }
}

TEST(AnswerValues, ScoreFromText) {
  struct Case {
    const char* text;
    int hundredths;
    int tenths;
  } cases[] = {
      {"12.34", 1234, 123},
      {"12.3", 1230, 123},
      {"12", 1200, 120},
      {".5", 50, 5},
      {"1.234", 123, 12},
      {"  7.05", 705, 70},
      {"12.x5", 1205, 120},
      {"12.", 1200, 120},
      {"", 0, 0},
      {"abc", 0, 0},
      {"-3.25", 25, 2},  // no sign: the integer part has no leading digits
      {"1 2.5", 150, 15},
      // A run of digits far beyond an int stays the largest int, never wraps.
      {"99999999999999999999999999.99", 2147483647, 2147483647},
      {"21474837.00", 2147483647, 214748370},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreFromText(c.text), c.hundredths) << c.text;
    EXPECT_EQ(ScoreTenthsFromText(c.text), c.tenths) << c.text;
  }
}

TEST(AnswerValues, ScoreCodeFromText) {
  struct Case {
    std::string text;
    int code;
  } cases[] = {
      {"", -1},           {"  ", -1},
      {"1 2.5", 1250},    {"900", 90000},
      {"900.01", -1},     {"900.00", 90000},
      {"abc", 0},         {"0", 0},
      {"12.34", 1234},    {"100.55", 10050},
      {"100.05", 10005},  {"99.99", 9999},
      {"250.75", 25070},  {"공결", -2},
      {"병", -3},         {"무단", -4},
      {"사고", -5},       {"기타", -6},
      {"상고", -7},       {" 사 ", -5},
      {"사공", -2},  // the tests run in a fixed order: 공 before 사
      {"12공", -2},       {"99999999999999999999", -1},
      {"4294967296", -1},  // 2^32 would wrap to 0 in a 32-bit product
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreCodeFromText(c.text), c.code) << c.text;
}

TEST(AnswerValues, AbsenceLettersMatchWholeCharactersOnly) {
  // "공" is B0 F8 in code page 949. Build texts where those bytes appear only
  // as the trail byte of one character followed by the lead byte of the next:
  // 0xB1B0 then 0xF8A1 contain B0 F8 across a character boundary.
  const std::string straddling = "\xB1\xB0\xF8\xA1";
  ASSERT_EQ(std::string("공"), "\xB0\xF8");
  EXPECT_EQ(ScoreCodeFromText(straddling), 0);
  // A lead byte with its letter right after still matches.
  EXPECT_EQ(ScoreCodeFromText("A\xB0\xF8"), -2);
  // A lone lead byte at the end does not read past the text.
  EXPECT_EQ(ScoreCodeFromText("12\xB0"), 1200);
}

}  // namespace
}  // namespace tallyo
