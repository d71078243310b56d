/*
 * Checks the CSV reader and writer. ParseCsv splits text into rows of fields, handling quotes and
 * both CRLF and LF line ends. It reports an unclosed quote with its line number and returns an
 * empty table when it fails. TooFewRowsOrColumns judges a table against a needed width, and
 * CsvLine writes cells that parse back to themselves.
 */
#include "core/csv_table.h"

#include <gtest/gtest.h>

namespace tallyo {
namespace {

TEST(CsvTable, ReadsFieldsQuotesAndLineEnds) {
  // The cases pin these edge rules: a final line end adds no empty row, so "\r\n\n" gives two
  // one-field rows. A lone CR stays inside a field. A quote in mid-field is literal, and text
  // after a closing quote is appended, so "ab"cd reads abcd.
  struct Case {
    std::string text;
    std::vector<CsvRow> rows;
  } cases[] = {
      {"B,1,2\r\nB,2,3\r\n", {{"B", "1", "2"}, {"B", "2", "3"}}},
      {"B,1\nB,2", {{"B", "1"}, {"B", "2"}}},
      {"a,,b,", {{"a", "", "b", ""}}},
      {"\"1,3\",2", {{"1,3", "2"}}},
      {"\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
      {"\"\",\"\"\r\n", {{"", ""}}},
      {"a\"b,c", {{"a\"b", "c"}}},
      {"\"ab\"cd,e", {{"abcd", "e"}}},
      {"\r\n\n", {{""}, {""}}},
      {"a\rb,c", {{"a\rb", "c"}}},
      {"\xc7\xd0\xb3\xe2,\xb9\xdd\r\n", {{"\xc7\xd0\xb3\xe2", "\xb9\xdd"}}},
      {std::string("a\0b,c", 5), {{std::string("a\0b", 3), "c"}}},
  };
  for (const Case& c : cases) {
    CsvReadResult result = ParseCsv(c.text);
    EXPECT_TRUE(result.ok()) << c.text << ": " << result.error;
    EXPECT_EQ(result.table.rows, c.rows) << c.text;
  }
  // The column count is the widest row (4 from d,e,f,g), not the first row's 2.
  EXPECT_EQ(ParseCsv("a,b\nc\nd,e,f,g\n").table.ColumnCount(), 4u);
}

TEST(CsvTable, RefusesMalformedTextNamingTheLine) {
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "빈 파일입니다 (읽을 줄이 없음)"},
      {"a,b\r\nc,\"1,3\r\nd\r\n", "2번째 줄: 큰따옴표(\")로 시작한 칸이 닫히지 않았습니다"},
      {"\"", "1번째 줄: 큰따옴표(\")로 시작한 칸이 닫히지 않았습니다"},
      {"a\nb\n\"x\"\"", "3번째 줄: 큰따옴표(\")로 시작한 칸이 닫히지 않았습니다"},
  };
  for (const Case& c : cases) {
    CsvReadResult result = ParseCsv(c.text);
    EXPECT_EQ(result.error, c.error) << c.text;
    EXPECT_TRUE(result.table.rows.empty()) << c.text;
  }
}

TEST(CsvTable, TooFewRowsOrColumnsIsSaid) {
  CsvTable table = ParseCsv("B,1,2\nB,1,2,3,4\n").table;
  EXPECT_EQ(TooFewRowsOrColumns(table, 5), std::nullopt);
  EXPECT_EQ(TooFewRowsOrColumns(table, 10),
            "줄 또는 칸이 너무 적습니다: 10칸 이상인 줄이 없습니다 (가장 긴 줄 5칸)");
  // An empty table fails even a one-column need.
  EXPECT_TRUE(TooFewRowsOrColumns(CsvTable{}, 1).has_value());
}

TEST(CsvTable, WritesFieldsThatReadBackAsThemselves) {
  struct Case {
    CsvRow cells;
    std::string line;
  } cases[] = {
      {{"B", "1", "", "1,3", "2"}, "B,1,,\"1,3\",2"},
      {{"a\"b", "\"q\"", "x,\"y\""}, "a\"b,\"\"\"q\"\"\",\"x,\"\"y\"\"\""},
      {{"a\r"}, "\"a\r\""},
      {{""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvLine(c.cells), c.line);
    // CsvLine adds no line end, so CRLF is appended before reading back. A single empty cell
    // writes nothing and still reads back as one empty field.
    CsvReadResult back = ParseCsv(c.line + "\r\n");
    ASSERT_TRUE(back.ok()) << c.line;
    EXPECT_EQ(back.table.rows, std::vector<CsvRow>{c.cells}) << c.line;
  }
}

}  // namespace
}  // namespace tallyo
