// The mark functions over a column buffer loaded through a real read.
#include <gtest/gtest.h>

#include <climits>

#include "driver_fixture.h"
#include "varnel.h"

namespace varnel_test {
namespace {

TEST(MarkPositionTest, FindsTheSingleMarkOfARunInEitherDirection) {
  LoadMarks({{5, 3}, {7, 3}, {7, 7}, {1, 4}, {140, 48}});
  EXPECT_EQ(OmrPosLin(5, 1, 10, 1), 2);
  EXPECT_EQ(OmrPosLin(5, 10, 10, -1), 7);
  EXPECT_EQ(OmrPosLin(5, 1, 2, 1), -1);
  EXPECT_EQ(OmrPosLin(5, 1, 0, 1), -1);
  EXPECT_EQ(OmrPosLin(7, 1, 10, 1), -2);
  EXPECT_EQ(OmrPosLin(7, 1, 3, 2), 1);   // lines 1, 3, 5
  EXPECT_EQ(OmrPosCol(1, 4, 3, 2), 0);   // columns 1, 3, 5 of line 4
  EXPECT_EQ(OmrPosCol(3, 3, 3, 2), -2);  // columns 3, 5, 7 of line 3
  EXPECT_EQ(OmrPosCol(140, 48, 3, -1), 0);
}

TEST(MarkPositionTest, CellsOutsideTheBufferAreUnmarked) {
  LoadMarks({{5, 46}, {140, 1}, {1, 1}});
  EXPECT_EQ(OmrPosLin(5, 45, 10, 1), 1);
  EXPECT_EQ(OmrPosLin(5, 50, 10, 1), -1);
  EXPECT_EQ(OmrPosLin(141, 1, 48, 1), -1);
  EXPECT_EQ(OmrPosLin(0, 1, 48, 1), -1);
  EXPECT_EQ(OmrPosCol(139, 1, 10, 1), 1);
  EXPECT_EQ(OmrPosLin(1, -5, 10, 1), 6);
  // Extreme arguments take no time and do not overflow.
  EXPECT_EQ(OmrPosLin(1, INT_MIN, INT_MAX, 1), -1);
  EXPECT_EQ(OmrPosLin(1, INT_MAX, INT_MAX, INT_MIN), -1);
  EXPECT_EQ(OmrPosCol(INT_MIN, 1, INT_MAX, INT_MAX), -1);
  EXPECT_EQ(OmrPosLin(1, 1, INT_MAX, 0), -2);  // the same marked cell again and again
  EXPECT_EQ(OmrPosLin(1, 2, INT_MAX, 0), -1);
  EXPECT_EQ(OmrPosLin(1, 1, 1, 0), 0);
  EXPECT_EQ(OmrPosLin10(INT_MAX, 1, 10, 1, INT_MAX), -1);
}

TEST(MarkPositionTest, TwoDigitNumbersPreferTheFaultOfTheTensDigit) {
  LoadMarks({{10, 3}, {11, 8}, {12, 1}, {12, 2}, {20, 5}, {20, 6}, {21, 9}});
  EXPECT_EQ(OmrPosLin10(10, 1, 10, 1, 1), 27);
  EXPECT_EQ(OmrPosLin10(9, 1, 10, 1, 2), -1);   // tens empty, units 8
  EXPECT_EQ(OmrPosLin10(10, 1, 10, 1, 2), -2);  // units with two marks
  EXPECT_EQ(OmrPosLin10(20, 1, 10, 1, 1), -2);  // tens with two marks beat the units
  EXPECT_EQ(OmrPosLin10(11, 1, 10, 1, -1), 72);
  // Columns 10 and 11 along line 3 and line 8: tens at element 0, units at element 1.
  EXPECT_EQ(OmrPosCol10(10, 3, 2, 1, 5), 1);
  EXPECT_EQ(OmrPosCol10(10, 4, 2, 1, 5), -1);
}

TEST(MarkSumTest, SetsOneBitPerMarkedElement) {
  LoadMarks({{5, 3}, {5, 7}, {3, 1}, {3, 33}, {3, 34}, {1, 48}, {2, 48}, {4, 48}});
  EXPECT_EQ(OmrSumLin(5, 1, 10, 1), 4 + 64);
  EXPECT_EQ(OmrSumLin(5, 10, 10, -1), 8 + 128);
  EXPECT_EQ(OmrSumLin(5, 1, 0, 1), 0);
  EXPECT_EQ(OmrSumCol(1, 48, 4, 1), 1 + 2 + 8);
  EXPECT_EQ(OmrSumLin(3, 2, 32, 1), INT32_MIN);  // element 31 is the sign bit
  // Elements from the 33rd on (lines 33 and 34 here) have no bit: they are left out.
  EXPECT_EQ(OmrSumLin(3, 1, 48, 1), 1);
  EXPECT_EQ(OmrSumLin(3, 1, INT_MAX, 1), 1);
  EXPECT_EQ(OmrSumLin(3, 1, 3, 0), 7);
}

TEST(MarkSumTest, ReadsTheBufferAfterCloseUntilTheNextRead) {
  LoadMarks({{2, 2}});
  EXPECT_EQ(OmrPosLin(2, 1, 48, 1), 1);  // LoadMarks closed the connection
  char message[VARNEL_MESSAGE_SIZE];
  ErrorBoxRecorder boxes;
  EXPECT_EQ(OmrRead(10, message), -1);  // no connection, but the buffer is cleared
  EXPECT_EQ(OmrPosLin(2, 1, 48, 1), -1);
}

struct LetterCase {
  int initial, medial, final_;
  const char* letter;  // code page 949
  int32_t result;
};

TEST(HangulLetterTest, BuildsTheKsX1001Letter) {
  char ga[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(OmrHanComb(ga, 0, 0, -1), 45217);
  EXPECT_EQ(std::string(ga), "\xB0\xA1");
  const LetterCase cases[] = {
      {13, 0, 1, "한", 0},   {0, 8, 3, "글", 0},    {14, 19, -1, "꽤", 0},
      {17, 14, 15, "쐈", 0}, {13, 9, 7, "힝", 0},   {18, 4, 7, "쫑", 0},
      {-1, 0, -1, "ㅏ", 0},  {-1, 20, -1, "ㅞ", 0}, {-1, 9, -1, "ㅣ", 0},
  };
  for (const LetterCase& c : cases) {
    // The literal is code page 949: its two bytes are the expected code.
    const int32_t code =
        static_cast<unsigned char>(c.letter[0]) << 8 | static_cast<unsigned char>(c.letter[1]);
    char text[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(OmrHanComb(text, c.initial, c.medial, c.final_), code) << c.letter;
    EXPECT_EQ(std::string(text), c.letter);
  }
}

TEST(HangulLetterTest, ReportsBlankMultipleAndImpossibleLetters) {
  const LetterCase cases[] = {
      {-1, -1, -1, "  ", 0}, {0, -2, 3, "**", -1},       {-2, -1, -1, "**", -1},
      {0, -1, -1, "??", -2}, {-1, -1, 0, "??", -2},      {15, 4, 4, "??", -2},
      {13, 9, 13, "??", -2},  // 똠, 힣: not in KS X 1001
      {21, 0, -1, "??", -2}, {0, INT_MIN, 0, "??", -2},  {0, 0, INT_MAX, "??", -2},
      {-3, 0, -1, "??", -2}, {INT_MAX, -2, 0, "**", -1},
  };
  for (const LetterCase& c : cases) {
    char text[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(OmrHanComb(text, c.initial, c.medial, c.final_), c.result)
        << c.initial << " " << c.medial << " " << c.final_;
    EXPECT_EQ(std::string(text), c.letter);
  }
}

TEST(HangulLetterTest, EveryPositionOfTheTablesGivesAResult) {
  // Each position alone with a vowel: a syllable or "??", never anything else.
  for (int initial = -1; initial <= 20; ++initial) {
    for (int medial = 0; medial <= 20; ++medial) {
      for (int final_ = -1; final_ <= 20; ++final_) {
        char text[4] = {};
        const int32_t result = OmrHanComb(text, initial, medial, final_);
        if (result == -2) continue;
        ASSERT_GT(result, 0xA4A0);
        EXPECT_EQ(static_cast<unsigned char>(text[0]), result >> 8);
        EXPECT_EQ(static_cast<unsigned char>(text[1]), result & 0xFF);
        if (initial >= 0 && initial <= 18) {  // 19 and 20 are the fill
          EXPECT_GE(result, 0xB0A1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace varnel_test
