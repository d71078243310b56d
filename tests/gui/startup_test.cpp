// Start-up refuses to run, with its exact messages, without the lock,
// varnel.cfg, a valid school kind or CARD.CFG.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <ios>
#include <tuple>

#include "app/main_window.h"
#include "app/shared_program_folder.h"
#include "app/single_instance_lock.h"
#include "app/startup.h"
#include "core/messages.h"
#include "core/settings.h"
#include "gui/card_change_dialog.h"
#include "gui/card_edit_dialog.h"
#include "gui/card_modify_dialog.h"
#include "gui/qt_correction_dialogs.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_text.h"
#include "qt_test_app.h"
#include "tests/support/temp_folder.h"

namespace tallyo {
namespace {

// True when /proc/locks lists a flock of `pid` on `path`.
bool HoldsFlock(long pid, const std::string& path) {
  // Returns false at once when the file cannot be stat'ed or /proc/locks cannot be opened, so a
  // missing lock file reads as not held rather than as a failure of the test itself.
  struct stat file;
  if (::stat(path.c_str(), &file) != 0) return false;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  // The leading colon makes the match cover the whole inode field: inode 23 gives ":23", which a
  // field ending in ":123" does not end with.
  const QString inode = QStringLiteral(":%1").arg(file.st_ino);
  for (const QByteArray& line : locks.readAll().split('\n')) {
    // simplified() folds runs of spaces into one, so the pid always lands in fields[4] and the
    // device and inode in fields[5].
    const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
    // "1: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF"
    if (fields.size() >= 6 && fields[1] == QStringLiteral("FLOCK") &&
        fields[4] == QString::number(pid) && fields[5].endsWith(inode)) {
      return true;
    }
  }
  return false;
}

class StartupTest : public ::testing::Test {
 protected:
  // Installs the fixture's own dialogs for the test, and the destructor uninstalls them in reverse
  // order, before these members are destroyed.
  StartupTest() {
    InstallDialogs(&dialogs);
    InstallCorrections(&corrections);
  }
  ~StartupTest() override {
    InstallCorrections(nullptr);
    InstallDialogs(nullptr);
  }

  // Each call uses a lock object of its own, so every case starts from a fresh one.
  bool Prepare() {
    SingleInstanceLock lock;
    return PrepareProgram(lock, lock_path, folder.path());
  }

  // Members are built in declaration order, so the application exists before the dialogs and the
  // folder are made.
  testing::QtApp app;
  QtDialogs dialogs;
  QtCorrectionDialogs corrections;
  // A Hangul folder name: the paths in the refusals must show as they are.
  testing::TempFolder folder{true, "학교 폴더"};
  // Declared after `folder`, which must already exist when this initializer runs.
  std::string lock_path = folder.File("test.lock").native();
};

// Each case removes both files and writes back only what it names, so one case's files never carry
// into the next.
TEST_F(StartupTest, RefusesWithTheExactMessages) {
  struct Case {
    const char* varnel_cfg;  // nullptr: no file
    bool card_cfg;
    const char* message;  // "%s" stands for the folder
  };
  const Case cases[] = {
      {nullptr, true, "%svarnel.cfg 파일이 없습니다."},
      {"", true, "중/고 구분 오류 (%svarnel.cfg)"},
      {"2\n", true, "중/고 구분 오류 (%svarnel.cfg)"},
      {"1", false, "%sCARD.CFG 파일이 없습니다."},
  };
  for (const Case& c : cases) {
    std::remove(folder.File("varnel.cfg").c_str());
    std::remove(folder.File("CARD.CFG").c_str());
    if (c.varnel_cfg) folder.Write("varnel.cfg", c.varnel_cfg);
    // 600 zero bytes; across these cases only whether the file exists changes.
    if (c.card_cfg) folder.Write("CARD.CFG", std::string(600, '\0'));

    // A handler per case, so `boxes` holds only this case's refusal; the ASSERT stops the case
    // before boxes[0] is read when no box, or more than one, appeared.
    testing::ModalHandler boxes;
    EXPECT_FALSE(Prepare());
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.message;
    QString expected = QString::fromUtf8(c.message);
    // The folder's Hangul name must appear in the text just as it is.
    expected.replace(QStringLiteral("%s"), FromFilePath(folder.path()));
    EXPECT_EQ(boxes.boxes[0].text, expected);
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("알림"));
    EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Warning);
  }
}

TEST_F(StartupTest, SchoolKindFromTheFirstCharacter) {
  folder.Write("CARD.CFG", std::string(600, '\0'));
  // "1" gives 1, "0\r\n" gives 0, "1 high school\n" gives 1 and "x\n" gives 0, so only the first
  // character counts; "x\n" is accepted here, while "2\n" above is refused.
  for (const auto& [content, kind] :
       {std::pair{"1", 1}, {"0\r\n", 0}, {"1 high school\n", 1}, {"x\n", 0}}) {
    folder.Write("varnel.cfg", content);
    testing::ModalHandler boxes;
    EXPECT_TRUE(Prepare()) << content;
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(SchoolKind, kind) << content;
    EXPECT_EQ(ProgramFolder, folder.path());
  }
}

// The first copy is stood in for by a lock held in this process.
TEST_F(StartupTest, ASecondCopyIsRefusedAndTheFirstKeepsItsLock) {
  folder.Write("varnel.cfg", "0");
  folder.Write("CARD.CFG", std::string(600, '\0'));
  SingleInstanceLock first;
  ASSERT_TRUE(first.Acquire(lock_path));

  testing::ModalHandler boxes;
  EXPECT_FALSE(Prepare());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("프로그램이 실행되고 있습니다"));
  EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("확인"));
  EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Warning);

  // The refused Prepare must not have taken or released the first lock, so a further attempt still
  // fails.
  SingleInstanceLock third;
  EXPECT_FALSE(third.Acquire(lock_path)) << "the first copy still holds it";
}

TEST_F(StartupTest, TheMainWindowOwnsTheBoxesAndTheCorrectionDialogs) {
  std::unique_ptr<TFormVlMenu> menu = CreateMainWindow(dialogs, corrections);
  auto* change = menu->findChild<TFormVlCardChange*>(QStringLiteral("TFormVlCardChange"));
  ASSERT_NE(change, nullptr);
  EXPECT_NE(menu->findChild<TFormVlCardEdit*>(QStringLiteral("TFormVlCardEdit")), nullptr);
  EXPECT_NE(menu->findChild<TFormVlCardModify*>(QStringLiteral("TFormVlCardModify")), nullptr);

  // The inner scope ends this handler before the next one is made, so two pollers never compete
  // for the same modal window.
  QWidget* asked = nullptr;
  {
    testing::ModalHandler handler([&](QWidget* modal) {
      asked = modal;
      static_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(Corrections().AskCardChange("x"), std::nullopt);
  }
  EXPECT_EQ(asked, change);

  testing::ModalHandler boxes;
  ShowNotice("x");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].owner, menu.get());
}

// The child takes the lock and reports the outcome as one byte through the pipe; the parent's read
// blocks until that byte comes, so the parent only tests the lock after the child has tried it.
TEST(SingleInstanceLockTest, ACrashedHolderLeavesNoStaleLock) {
  testing::TempFolder folder(false);
  const std::string path = folder.File("crash.lock").native();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  SingleInstanceLock in_child;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const char held = in_child.Acquire(path) ? '1' : '0';
    (void)!write(ready[1], &held, 1);
    // The child sleeps until the SIGKILL, keeping the lock held by a live process.
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, '1');
  SingleInstanceLock second;
  EXPECT_FALSE(second.Acquire(path));
  kill(child, SIGKILL);
  // waitpid waits for the child to be gone, which releases its lock before the second attempt is
  // made.
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(second.Acquire(path));
  close(ready[0]);
  close(ready[1]);
}

// The installed package's folder belongs to a group of users: what one user's
// copy writes there, another's must be able to rewrite.
TEST(SharedProgramFolderTest, NewFilesAreGroupWritableOnlyInAGroupWritableFolder) {
  // The umask is process-wide: it is saved here, set to 022 in each pass so both cases start
  // alike, and restored at the end.
  const mode_t saved_mask = ::umask(022);
  for (const auto& [folder_mode, file_group_bits, folder_group_bits] :
       {std::tuple{02775, 060, 070}, {0755, 040, 050}}) {
    ::umask(022);
    testing::TempFolder folder(false);
    ASSERT_EQ(::chmod(folder.path().c_str(), static_cast<mode_t>(folder_mode)), 0);
    ShareNewFilesLikeFolder(folder.path());
    folder.Write("tallyo.ini", "[CONFIG]\r\n");
    ASSERT_EQ(::mkdir(folder.File("VELMOR").c_str(), 0777), 0);
    struct stat file, made_folder;
    ASSERT_EQ(::stat(folder.File("tallyo.ini").c_str(), &file), 0);
    ASSERT_EQ(::stat(folder.File("VELMOR").c_str(), &made_folder), 0);
    // In a 0755 folder, mkdir with 0777 under umask 022 gives 0755, so the group bits are 050; in
    // the 02775 folder the expected 060 and 070 keep the group write bit that the 022 mask would
    // remove.
    EXPECT_EQ(file.st_mode & 070, static_cast<mode_t>(file_group_bits)) << std::oct << folder_mode;
    EXPECT_EQ(made_folder.st_mode & 070, static_cast<mode_t>(folder_group_bits))
        << std::oct << folder_mode;
  }
  ::umask(saved_mask);
}

TEST_F(StartupTest, TheRealProgramHoldsTheLockUntilItDies) {
  // The program's folder is the folder of its file: copy it into ours.
  const QString bin = QCoreApplication::applicationDirPath() + "/";
  const QString here = FromFilePath(folder.path());
  ASSERT_TRUE(QFile::copy(bin + "tallyo", here + "tallyo"));
  // Linked, not copied, beside the copied program, so the program finds the library in its own
  // folder.
  ASSERT_TRUE(QFile::link(bin + "libvarnel.so", here + "libvarnel.so"));
  folder.Write("varnel.cfg", "1");
  folder.Write("CARD.CFG", std::string(2100, '\0'));
  ASSERT_TRUE(QDir().mkpath(here + "runtime"));

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // The program's runtime folder lies inside the temp folder, which is where the lock file below
  // is looked for.
  environment.insert("XDG_RUNTIME_DIR", here + "runtime");
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");
  program.setProcessEnvironment(environment);
  program.start(here + "tallyo", {});
  ASSERT_TRUE(program.waitForStarted(10000));

  // Watch the kernel's lock table: trying the lock ourselves could make the
  // starting program see it taken.
  const std::string lock_file = folder.File("runtime/Tallyo20101018VersionID.lock").native();
  const auto pid = static_cast<long>(program.processId());
  bool held = false;
  QElapsedTimer clock;
  clock.start();
  // Polls every 50 ms for up to 20 s, and stops early if the program exits.
  while (!held && clock.elapsed() < 20000 && program.state() == QProcess::Running) {
    held = HoldsFlock(pid, lock_file);
    if (!held) QThread::msleep(50);
  }
  EXPECT_TRUE(held) << "the program took no lock";
  // On failure the program's stderr shows why it stopped.
  EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();

  ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
  program.waitForFinished(10000);
  SingleInstanceLock after;
  EXPECT_TRUE(after.Acquire(lock_file)) << "a killed copy leaves no stale lock";
}

}  // namespace
}  // namespace tallyo
