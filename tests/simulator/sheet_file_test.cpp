// Sheet files: what a person writes is what the reader feeds, and what the
// library writes reads back unchanged.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo {
namespace {

TEST(SheetFileTest, ReadsAHandWrittenStack) {
  std::vector<Sheet> sheets;
  std::string error;
  // CRLF and LF endings both parse, and a line starting with '#' is skipped.
  ASSERT_TRUE(
      ParseSheets("# two sheets\r\n"
                  "sheet 35\r\n"
                  "silence after 3 at status\r\n"
                  "1..\r\n"
                  "\r\n"
                  ".\r\n"
                  "..1\r\n"
                  "end\r\n"
                  "sheet 140\n"
                  "status \\e\\x01\\s\\\\\n"
                  "end\n",
                  sheets, error))
      << error;
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].columns, 35);
  EXPECT_TRUE(sheets[0].IsMarked(1, 1));
  EXPECT_TRUE(sheets[0].IsMarked(3, 3));
  EXPECT_FALSE(sheets[0].IsMarked(1, 2));  // the blank line is not a row
  ASSERT_EQ(sheets[0].faults.size(), 1u);
  EXPECT_EQ(sheets[0].faults[0].kind, FaultKind::kSilence);
  EXPECT_EQ(sheets[0].faults[0].number, 3);
  EXPECT_EQ(sheets[0].faults[0].at, FaultTarget::kStatus);
  EXPECT_EQ(sheets[1].faults[0].bytes, std::string("\x1B\x01 \\"));
}

TEST(SheetFileTest, WritesAndReadsBackMarksAndEveryFault) {
  testing::TempFolder folder(false);
  std::vector<Sheet> sheets(3);
  sheets[0].columns = 1;
  sheets[1].columns = 35;
  sheets[1].Mark(1, 1);
  sheets[1].Mark(35, 12);
  sheets[1].Mark(140, 48);  // beyond the sheet's columns: kept all the same
  std::string all_bytes;
  // All 256 byte values, so that every byte must survive the file's escaping.
  for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
  // One fault of each kind, with assorted targets and numbers.
  sheets[2].faults = {{FaultKind::kStatus, all_bytes},
                      {FaultKind::kNoPaper},
                      {FaultKind::kSilence, "", 0, FaultTarget::kDetail},
                      {FaultKind::kClose, "", 7, FaultTarget::kHopper},
                      {FaultKind::kGarbage, "", 20},
                      {FaultKind::kReply, "\r\n", 0, FaultTarget::kStatus},
                      {FaultKind::kColumns, "", 0},
                      {FaultKind::kLong, "", 8000},
                      {FaultKind::kLevel, "", 10},
                      {FaultKind::kUnplug, "", 3, FaultTarget::kStatus},
                      {FaultKind::kRunOn}};
  ASSERT_TRUE(WriteSheetFile(folder.File("stack.txt").native(), sheets));

  std::vector<Sheet> read;
  std::string error;
  ASSERT_TRUE(ReadSheetFile(folder.File("stack.txt").native(), read, error)) << error;
  ASSERT_EQ(read.size(), sheets.size());
  for (size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_EQ(read[i].columns, sheets[i].columns);
    EXPECT_EQ(read[i].marks, sheets[i].marks);
    ASSERT_EQ(read[i].faults.size(), sheets[i].faults.size());
    for (size_t f = 0; f < sheets[i].faults.size(); ++f) {
      EXPECT_EQ(read[i].faults[f].kind, sheets[i].faults[f].kind);
      EXPECT_EQ(read[i].faults[f].bytes, sheets[i].faults[f].bytes);
      EXPECT_EQ(read[i].faults[f].number, sheets[i].faults[f].number);
      EXPECT_EQ(read[i].faults[f].at, sheets[i].faults[f].at);
    }
  }
}

TEST(SheetFileTest, RejectsBadTextNamingTheLine) {
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"1..\n", "line 1: expected \"sheet <columns>\""},
      {"sheet 0\nend\n", "line 1: a sheet needs a column count of 1..140"},
      {"sheet 141\nend\n", "line 1: a sheet needs a column count of 1..140"},
      {"sheet 3\n1x.\nend\n", "line 2: a row holds only '1' and '.'"},
      {"sheet 3\n1 1\nend\n", "line 2: a row holds only '1' and '.'"},
      {"sheet 3\n" + std::string(141, '.') + "\nend\n", "line 2: a row is longer than 140 columns"},
      {"sheet 3\nmelt\nend\n", "line 2: unknown directive or row \"melt\""},
      {"sheet 3\nstatus\nend\n", nullptr},
      {"sheet 3\nreply \\x4\nend\n", nullptr},
      {"sheet 3\nsilence after x\nend\n", nullptr},
      {"sheet 3\ngarbage 0\nend\n", nullptr},
      {"sheet 3\nlevel G\nend\n", nullptr},
      {"sheet 3\nsilence at hopper now\nend\n", nullptr},
      {"sheet 3\nsilence at printer\nend\n", nullptr},
      {"sheet 3\nrunon 5\nend\n", nullptr},
      {"sheet 3\n1\n", "line 2: the last sheet has no \"end\""},
  };
  for (const Case& c : cases) {
    // Each case starts from a one-sheet stack, which a failed parse must leave at that size.
    std::vector<Sheet> sheets(1);
    std::string error;
    EXPECT_FALSE(ParseSheets(c.text, sheets, error)) << c.text;
    EXPECT_EQ(sheets.size(), 1u) << "a failed read leaves the stack alone";
    if (c.error)
      EXPECT_EQ(error, c.error);
    else
      EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
  std::string rows = "sheet 3\n";
  for (int i = 0; i < 49; ++i) rows += ".\n";
  std::vector<Sheet> sheets;
  std::string error;
  EXPECT_FALSE(ParseSheets(rows + "end\n", sheets, error));
  EXPECT_EQ(error, "line 50: more than 48 rows");
}

}  // namespace
}  // namespace tallyo
