// Saving over an existing file: the old file is replaced only by a complete
// new one.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "core/files.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Lists a folder's names without . and .., so the tests can prove that no temporary file is left
// beside the target.
std::vector<std::string> FolderEntries(const FilePath& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

// Files may grow to `bytes` while it lives: writes beyond fail (EFBIG), for
// root too, which no folder permission stops.
class FileSizeLimit {
 public:
  // Lowers only the soft limit and ignores SIGXFSZ, so an oversized write fails with an error
  // instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_;
  void (*old_handler_)(int);
};

TEST(FileReplacement, ACompleteWriteReplacesTheFileAndKeepsItsPermissions) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  folder.Write("a.csv", "old contents that are longer\r\n");
  // A set mode makes the final check meaningful: the new file must take over the old file's
  // permissions.
  ASSERT_EQ(::chmod(folder.File("a.csv").c_str(), 0664), 0);
  ASSERT_TRUE(WriteTextFile(folder.File("a.csv"), "B,1\nB,2\n", WriteMode::kReplaceWhenComplete));
  // Each LF is written as CRLF, and the longer old contents leave no tail behind.
  EXPECT_EQ(folder.Read("a.csv"), "B,1\r\nB,2\r\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"a.csv"});
  struct stat info;
  ASSERT_EQ(::stat(folder.File("a.csv").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(FileReplacement, AFailedWriteLeavesTheOldFileIntact) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  folder.Write("a.csv", "B,1\r\n");
  {
    // 64 bytes admits the small old file but not the 4097-byte new text, so the write fails part
    // way.
    FileSizeLimit limit(64);
    EXPECT_FALSE(WriteTextFile(folder.File("a.csv"), std::string(4096, 'x') + "\n",
                               WriteMode::kReplaceWhenComplete));
  }
  EXPECT_EQ(folder.Read("a.csv"), "B,1\r\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"a.csv"});
  // Exactly one dialog is shown. Its text starts with the file's user text and then the failure
  // phrase; rfind at 0 tests for a prefix.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().text.rfind(folder.File("a.csv").UserText() + " 파일 쓰기 실패", 0), 0u);
}

TEST(FileReplacement, AFolderThatCannotTakeTheFileIsReported) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  EXPECT_FALSE(WriteTextFile(folder.File("none/a.csv"), "B,1\n", WriteMode::kReplaceWhenComplete));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(
      dialogs.Last().text.rfind(folder.File("none/a.csv").UserText() + " 파일 만들기 실패", 0), 0u);
  // A missing folder makes creation fail and leaves nothing in the temporary folder.
  EXPECT_TRUE(FolderEntries(folder.path()).empty());
}

TEST(FileReplacement, AWriterLeftUnfinishedLeavesNothingBehind) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  folder.Write("a.csv", "B,1\r\n");
  {
    // The writer is destroyed after Open and Write without being finished. That must discard the
    // partial output and keep the old contents.
    TextFileWriter writer(folder.File("a.csv"), WriteMode::kReplaceWhenComplete);
    ASSERT_TRUE(writer.Open());
    writer.Write("half");
  }
  EXPECT_EQ(folder.Read("a.csv"), "B,1\r\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"a.csv"});
}

}  // namespace
}  // namespace tallyo
