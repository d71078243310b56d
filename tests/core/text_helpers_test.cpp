/*
 * Checks small text routines. SplitField picks a 1-based field and drops the line end, and
 * LeadingNumber reads a number after leading spaces. The editing helpers trim, remove, fill,
 * locate and blank-test text.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

namespace tallyo {
namespace {

TEST(TextHelpers, SplitField) {
  EXPECT_EQ(SplitField("5,17,29", ',', 1), "5");
  EXPECT_EQ(SplitField("5,17,29", ',', 2), "17");
  EXPECT_EQ(SplitField("5,17,29\r\n", ',', 3), "29");
  EXPECT_EQ(SplitField("5,17,29", ',', 4), "");
  EXPECT_EQ(SplitField("a,,b", ',', 2), "");
  EXPECT_EQ(SplitField("a,,b", ',', 3), "b");
  // A 600-character field comes back cut to 491 characters.
  EXPECT_EQ(SplitField(std::string(600, 'x'), ',', 1).size(), 491u);
}

TEST(TextHelpers, LeadingNumber) {
  struct Case {
    const char* text;
    int n;
    int expected;
  } cases[] = {
      {"  12ab", 10, 12}, {"12345", 3, 123},
      {"B", 5, 0},        {"*", 5, 0},
      {"", 5, 0},         {"7a", 2, 7},
      {"15", 100, 0},     {"1 line", 1, 1},
      {"-3", 5, 0},       {"99999999999", 50, 2147483647},
  };
  // At most n characters are read after the spaces. A sign or a non-digit start gives 0, and
  // overflow stops at 2147483647.
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text, c.n), c.expected) << c.text;
  EXPECT_EQ(LeadingNumber(" 42x"), 42);
}

TEST(TextHelpers, EditingRoutines) {
  std::string number = "12.5000";
  TrimTrailingChar(number, '0');
  EXPECT_EQ(number, "12.5");
  std::string spaced = " 1 2 ";
  RemoveChar(spaced, ' ');
  EXPECT_EQ(spaced, "12");
  EXPECT_EQ(FillChars(3, '*'), "***");
  EXPECT_EQ(FillChars(0, '*'), "");
  // Positions start at 1 and count bytes: two two-byte characters put the comma at 5, and 0 means
  // the character is absent.
  EXPECT_EQ(CharPosition("학년,반", ','), 5);
  EXPECT_EQ(CharPosition("abc", ','), 0);
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("   "));
  EXPECT_FALSE(IsBlank(" 0 "));
}

}  // namespace
}  // namespace tallyo
