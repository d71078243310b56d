/*
 * Exercises the file helpers: fixed-size records in CARD.CFG reached through CardConfig, the
 * reader settings InitSettings takes from them, the school-kind file, the [CONFIG] section of
 * tallyo.ini through ReadConfig and WriteConfig, and text files with their failure messages.
 * ScriptedDialogs records each message the code under test shows, so a test can check its caption,
 * icon and text, or that none appeared. TempFolder gives each test its own folder, and the tests
 * expect tallyo.ini to be found there by bare name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "core/files.h"
#include "core/ini_file.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Points CardConfig at this test's CARD.CFG before each test and closes it afterwards, so no open
// handle or file name carries over into the next test.
class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override { CardConfig().set_name(folder.File("CARD.CFG")); }
  void TearDown() override { CardConfig().Close(); }

  ScriptedDialogs dialogs;
  TempFolder folder;
};

// With kRecordSize 300, record n starts at (n-1)*300: record 7 lands at 1800 and ends the file at
// 2100, while the gap of records 5 and 6 (bytes 1200..1799) is filled with zeros.
TEST_F(RecordFileTest, WritingBeyondTheEndExtendsWithZeros) {
  folder.Write("CARD.CFG", std::string(4 * kRecordSize, '\x11'));
  uint8_t record[kRecordSize];
  std::memset(record, 0x77, sizeof record);
  EXPECT_EQ(WriteLayoutRecord(record, 7), 1);
  std::string content = folder.Read("CARD.CFG");
  ASSERT_EQ(content.size(), 2100u);
  EXPECT_EQ(content.substr(1200, 600), std::string(600, '\0'));
  EXPECT_EQ(content.substr(1800), std::string(300, '\x77'));

  uint8_t back[kRecordSize];
  ReadLayoutRecord(back, 7);
  EXPECT_EQ(std::memcmp(back, record, kRecordSize), 0);
  // Record 5 lies in the zero-filled gap, so it reads back as zeros.
  ReadLayoutRecord(back, 5);
  EXPECT_EQ(back[0], 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RecordFileTest, ReadingBeyondTheEndLeavesTheBuffer) {
  // Four whole records plus the first 10 bytes of record 5.
  folder.Write("CARD.CFG", std::string(4 * kRecordSize, '\x11') + std::string(10, '\x22'));
  uint8_t buffer[kRecordSize];
  std::memset(buffer, 0x55, sizeof buffer);
  // Record 7 starts past the end of the file, so nothing is copied and the 0x55 fill stays.
  ReadLayoutRecord(buffer, 7);
  EXPECT_EQ(buffer[0], 0x55);
  ReadLayoutRecord(buffer, 5);  // partial record: only its present bytes
  EXPECT_EQ(buffer[9], 0x22);
  EXPECT_EQ(buffer[10], 0x55);
}

// After a failed open, ReadRecord and WriteRecord both return 0 without a handle. Exactly one
// message is shown, and it ends with the system's error text.
TEST_F(RecordFileTest, FailedOpenShowsTheMessageAndLeavesNoHandle) {
  CardConfig().set_name(folder.File("missing/CARD.CFG"));
  RecordFile& file = CardConfig();
  file.Open();
  EXPECT_FALSE(file.is_open());
  EXPECT_EQ(file.ReadRecord(2), 0);
  EXPECT_EQ(file.WriteRecord(2), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().caption, "알림");
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
  EXPECT_EQ(dialogs.Last().text,
            folder.File("missing/CARD.CFG").UserText() +
                " 파일 열기 실패\n\n1. 해당 파일이 있는지 확인\n\n2. 해당 파일의 등록정보(속성)에 "
                "'읽기전용' 항목이 체크되어 있다면 해제\n\nNo such file or directory");
}

// The reader settings come from record 2, at offset kRecordSize. The lowercase [config] section
// and the spaces around '=' must still be matched for ForceDepartmentOne to become true.
TEST_F(RecordFileTest, InitSettingsTakesTheReaderRecord) {
  std::string content(2 * kRecordSize, '\0');
  const char reader[] = {3, 1, 2, 0, 1, 0, 15};
  content.replace(kRecordSize, sizeof reader, reader, sizeof reader);
  folder.Write("CARD.CFG", content);
  folder.Write("tallyo.ini", "[config]\r\nOMR_student_one_hakgwa = 1\r\n");
  InitSettings();
  // InitSettings also fills BitValue with single-bit masks.
  EXPECT_EQ(BitValue[29], 1 << 29);
  EXPECT_EQ(Reader.type, 3);
  EXPECT_EQ(Reader.port, 1);
  EXPECT_EQ(Reader.speed, 2);
  EXPECT_EQ(Reader.data_bits, 1);
  EXPECT_EQ(Reader.sensitivity, 5);  // 15 is out of range
  EXPECT_TRUE(ForceDepartmentOne);
}

// Only the first character counts: a digit gives its value, any other character gives 0, and an
// empty file gives -1, all without a message.
TEST(SchoolKind, FirstCharacterOfTheFirstLine) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  struct Case {
    const char* content;
    int expected;
  } cases[] = {{"1", 1}, {"1 high school\r\n", 1}, {"0\n", 0}, {"H\n", 0}, {"2", 2}, {"", -1}};
  for (const Case& c : cases) {
    folder.Write("varnel.cfg", c.content);
    EXPECT_EQ(ReadSchoolKind(folder.File("varnel.cfg")), c.expected) << c.content;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// With no file, the default comes back. Keys match without regard to case, but only inside
// [CONFIG]. A rewrite replaces the matching line using the caller's spelling, and a new key is
// placed after the section's last key, ahead of its blank line. Comments and other sections stay
// untouched, and no tallyo.ini.new is left behind.
TEST(ConfigIni, KeepsForeignSectionsKeysAndLines) {
  TempFolder folder;
  EXPECT_EQ(ReadConfig("vl_card2_Edit4", "5"), "5");
  folder.Write("tallyo.ini",
               "; written by hand\r\n[OTHER]\r\nvl_card2_Edit4=9\r\n[CONFIG]\r\nVL_CARD2_EDIT4 = "
               "7\r\nomr_student_one_hakgwa=0\r\n\r\n[LAST]\r\nx=1\r\n");
  EXPECT_EQ(ReadConfig("vl_card2_edit4", "5"), "7");
  WriteConfig("vl_card2_Edit4", "8");
  WriteConfig("velmor_csv_file_path", "/home/교사/VELMOR");
  EXPECT_EQ(folder.Read("tallyo.ini"),
            "; written by hand\r\n[OTHER]\r\nvl_card2_Edit4=9\r\n[CONFIG]\r\nvl_card2_Edit4=8\r\n"
            "omr_student_one_hakgwa=0\r\nvelmor_csv_file_path=/home/교사/VELMOR\r\n\r\n[LAST]\r\n"
            "x=1\r\n");
  EXPECT_EQ(ReadConfig("velmor_csv_file_path", ""), "/home/교사/VELMOR");
  EXPECT_FALSE(IsFilePresent(folder.File("tallyo.ini.new")));
}

TEST(ConfigIni, NewFileGetsTheSection) {
  TempFolder folder;
  WriteConfig("vl_card2_HakCombo", "2");
  EXPECT_EQ(folder.Read("tallyo.ini"), "[CONFIG]\r\nvl_card2_HakCombo=2\r\n");
}

// Mode 0444 makes opening for writing fail for a user other than root. The message then says "만들기"
// where a read opening says "열기".
TEST(Files, OpenFileReportingNamesTheAction) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  folder.Write("locked.csv", "x");
  ::chmod(folder.File("locked.csv").c_str(), 0444);
  if (::geteuid() != 0) {  // root may write anyway
    EXPECT_FALSE(OpenFileReporting(folder.File("locked.csv"), "wt"));
    EXPECT_NE(dialogs.Last().text.find(" 파일 만들기 실패\n\n1. 해당 파일의"), std::string::npos);
  }
  EXPECT_FALSE(OpenFileReporting(folder.File("none.csv"), "rt"));
  EXPECT_EQ(
      dialogs.Last().text.rfind(folder.File("none.csv").UserText() + " 파일 열기 실패\n\n1.", 0),
      0u);
  // The message for a failed open also lists the characters a file name may not hold, followed by
  // the system's error text.
  EXPECT_NE(dialogs.Last().text.find("=> / : * ? \" < > |\n\nNo such file"), std::string::npos);
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
}

// Lines are written with CRLF endings, while reading splits on both CRLF and LF, including a last
// line that has no ending.
TEST(Files, TextFilesUseCrLfAndReadBothLineEnds) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  ASSERT_TRUE(WriteTextFile(folder.File("a.csv"), "B,1\nB,2\n"));
  EXPECT_EQ(folder.Read("a.csv"), "B,1\r\nB,2\r\n");
  folder.Write("b.csv", "x\r\ny\nz");
  EXPECT_EQ(*ReadTextFileLines(folder.File("b.csv")), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_TRUE(dialogs.shown.empty());
}

// /dev/full opens, but its writes fail; the test expects the failure to come out of Finish, as a
// single message beginning with the path.
TEST(Files, AFailedWriteIsReported) {
  ScriptedDialogs dialogs;
  TextFileWriter writer(FilePath("/dev/full"));
  ASSERT_TRUE(writer.Open());
  writer.Write("B,1\n");
  EXPECT_FALSE(writer.Finish());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().text.rfind("/dev/full 파일 쓰기 실패", 0), 0u);
}

}  // namespace
}  // namespace tallyo

namespace tallyo {
namespace {

// The CP949 name in the source has to reach the disk as UTF-8 bytes: fopen with the raw UTF-8 name
// must find the file.
TEST(Files, KoreanFileNamesReachTheDiskAsUtf8) {
  testing::ScriptedDialogs dialogs;
  testing::TempFolder folder;
  ASSERT_TRUE(WriteTextFile(folder.File("학생답안_1학년.CSV"), "B\n"));
  const std::string utf8_name = reinterpret_cast<const char*>(u8"학생답안_1학년.CSV");
  FilePtr on_disk(std::fopen((folder.path().native() + utf8_name).c_str(), "rb"));
  EXPECT_TRUE(on_disk);
  EXPECT_TRUE(IsFilePresent(folder.File("학생답안_1학년.CSV")));
  EXPECT_TRUE(CreateFolder(folder.File("업로드")));
  EXPECT_TRUE(IsFolderPresent(folder.File("업로드")));
}

// A folder name is kept as the system's bytes, whatever it holds; only the
// message shows it in CP949, with '?' for what CP949 has no letter for.
TEST(Files, AnyFolderNameWorksAndShowsInMessages) {
  testing::ScriptedDialogs dialogs;
  testing::TempFolder folder(true, reinterpret_cast<const char*>(u8"학교\U0001F600"));
  ASSERT_TRUE(WriteTextFile(folder.File("a.csv"), "B\n"));
  EXPECT_EQ(folder.Read("a.csv"), "B\r\n");
  EXPECT_FALSE(OpenFileReporting(folder.File("none.csv"), "rt"));
  // The emoji has no CP949 letter, so the message shows it as '?', while the file itself is still
  // written under the real folder name.
  EXPECT_NE(dialogs.Last().text.find("학교?/none.csv 파일 열기 실패"), std::string::npos);
}

}  // namespace
}  // namespace tallyo
