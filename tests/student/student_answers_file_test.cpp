/*
 * Tests saving entered student cards as an answers CSV. Each test enters cards into a list of 5
 * questions with 2 per-question scores and scripts the save dialog's answer under a temporary
 * folder. It then checks the exact bytes, the dialog request, the completion or warning notice,
 * whether the list was emptied, and the folder remembered under "velmor_csv_file_path". SchoolKind
 * is global state, so it is reset before and after each test.
 */
#include "student/student_answers_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "core/files.h"
#include "core/ini_file.h"
#include "core/settings.h"
#include "core/upload_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

class StudentAnswersFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SchoolKind = 0; }
  void TearDown() override { SchoolKind = 0; }

  // Pads the answers with 0 up to the list's question count. Every card gets the per-question
  // scores 25 and 30, and the asserted entry must be accepted.
  void Enter(StudentCardList& target, int class_no, int number, std::vector<int> answers,
             int absence = 0, std::optional<int> written = 800) {
    answers.resize(static_cast<size_t>(target.QuestionCount()), 0);
    StudentCardEntry entry;
    entry.class_no = class_no;
    entry.number = number;
    entry.absence = absence;
    entry.written_total = written;
    entry.other_score = 0;
    entry.answers = answers;
    entry.per_question_scores = per_question;
    ASSERT_TRUE(target.EnterStudentCard(entry));
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  std::array<int, 2> per_question{25, 30};
  StudentCardList list{5, 2};
  // Grade 3 and subject 9 appear as 3 and 09 in lines and file names, and "01" is the department
  // box text.
  StudentSelection selection{3, 1, 9, "01"};
};

TEST_F(StudentAnswersFileTest, SavesOneLinePerCardByteForByte) {
  Enter(list, 2, 15, {1, 5, 0, 8, 16});
  Enter(list, 2, 16, {1, 2}, -7);
  const FilePath path = folder.File("answers.CSV");
  dialogs.save_files = {path};

  EXPECT_TRUE(SaveStudentAnswersFile(list, selection));

  // Answers are bit masks with bit 0 for option 1, so 5 becomes the quoted "1,3", 8 becomes 4 and
  // 0 an empty field, and 55 more commas fill the 60 answer fields. Scores 25 and 30 print as 2.5
  // and 3, and the written total 800 prints as 8. The absent card (-7) has code 4, empty score
  // fields and written 0.
  std::string expected = "B,1,3,02,15,09,0,1,60,1,\"1,3\",,4,5" + std::string(55, ',') +
                         ",1,2,2.5,3,8,0\r\n" + "B,2,3,02,16,09,4,1,60" + std::string(60, ',') +
                         ",1,2,,,0,0\r\n";
  EXPECT_EQ(folder.Read("answers.CSV"), expected);
  ASSERT_EQ(dialogs.file_requests.size(), 1u);
  const FileDialogRequest& request = dialogs.file_requests[0];
  EXPECT_EQ(request.title, "저장할 파일명");
  EXPECT_EQ(request.default_extension, "CSV");
  EXPECT_EQ(request.folder, folder.File("VELMOR"));
  const std::string proposed = folder.File("VELMOR/학생답안_3학년_09과목_").native();
  EXPECT_EQ(request.file_name.native().rfind(proposed, 0), 0u);
  // The 17 characters after the prefix are a date and time like 20110502_1435 (13) plus ".CSV"
  // (4).
  EXPECT_EQ(request.file_name.native().size(), proposed.size() + 17);
  EXPECT_TRUE(IsFolderPresent(folder.File("VELMOR")));
  ASSERT_EQ(dialogs.shown.back().kind, "message");
  EXPECT_EQ(dialogs.shown.back().text, path.UserText() + "\n\n위 파일에 2 명 저장 완료");
  // A completed save empties the list.
  EXPECT_EQ(list.Count(), 0);
  // The chosen folder is proposed next time.
  std::string chosen = folder.path().native();
  // The temporary folder's path ends in a separator, which the stored setting leaves out.
  chosen.pop_back();
  EXPECT_EQ(ReadConfig("velmor_csv_file_path", ""), chosen);
  EXPECT_EQ(UploadFolder(), FilePath(chosen));
}

TEST_F(StudentAnswersFileTest, LineForms) {
  // High school: the department box's text as typed; 76 fields.
  Enter(list, 2, 15, {1, 5, 0, 8, 16});
  // The last argument 1 adds the department field "01" after the sequence number, and 0 leaves it
  // out.
  std::string line = StudentAnswersLine(list, 1, selection, 1);
  EXPECT_EQ(line.rfind("B,1,01,3,02,15,09,0,1,60,1,\"1,3\",,4,5,", 0), 0u);
  // Fields: one more than the commas, less the comma inside the quoted "1,3".
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 76);

  // No per-question scores: the range 0,0 and one empty field.
  StudentCardList plain(5, 0);
  Enter(plain, 2, 15, {1, 5, 0, 8, 16});
  Enter(plain, 2, 16, {}, 0, std::nullopt);  // written-answer score ignored
  EXPECT_EQ(StudentAnswersLine(plain, 1, selection, 0),
            "B,1,3,02,15,09,0,1,60,1,\"1,3\",,4,5" + std::string(55, ',') + ",0,0,,8,0");
  EXPECT_EQ(StudentAnswersLine(plain, 2, selection, 0),
            "B,2,3,02,16,09,0,1,60" + std::string(60, ',') + ",0,0,,0,0");

  // Absence codes from the 결시 text.
  for (auto [absence, code] : {std::pair{-2, '1'}, {-3, '2'}, {-7, '4'}, {-4, '5'}, {-6, '6'}}) {
    StudentCardList absent(5, 2);
    Enter(absent, 1, 1, {}, absence);
    EXPECT_EQ(StudentAnswersLine(absent, 1, selection, 0)[15], code) << absence;
  }
}

TEST_F(StudentAnswersFileTest, ProposedFileName) {
  std::tm time{};
  time.tm_year = 2011 - 1900;
  time.tm_mon = 4;
  time.tm_mday = 2;
  time.tm_hour = 14;
  time.tm_min = 35;
  selection.department_text = "1";
  // The month is 0-based, so tm_mon 4 gives 05. A department argument of 1 adds the department
  // with leading spaces dropped (" 2" gives 2), and 0 leaves it out.
  EXPECT_EQ(ProposedStudentAnswersFileName(selection, 1, time),
            "학생답안_3학년_1학과_09과목_20110502_1435.CSV");
  selection.department_text = " 2";
  time.tm_hour = 9;
  EXPECT_EQ(ProposedStudentAnswersFileName(selection, 1, time),
            "학생답안_3학년_2학과_09과목_20110502_0935.CSV");
  EXPECT_EQ(ProposedStudentAnswersFileName(selection, 0, time),
            "학생답안_3학년_09과목_20110502_0935.CSV");
}

// A remembered folder that no longer exists, or a blank one, falls back to VELMOR in the temporary
// folder, which is then created. An existing folder is used as stored.
TEST_F(StudentAnswersFileTest, FolderFallsBackToVelmor) {
  WriteConfig("velmor_csv_file_path", folder.File("gone").native());
  EXPECT_EQ(UploadFolder(), folder.File("VELMOR"));
  EXPECT_TRUE(IsFolderPresent(folder.File("VELMOR")));
  WriteConfig("velmor_csv_file_path", "  ");
  EXPECT_EQ(UploadFolder(), folder.File("VELMOR"));
  ::mkdir(folder.File("upload").c_str(), 0777);
  WriteConfig("velmor_csv_file_path", folder.File("upload").native());
  EXPECT_EQ(UploadFolder(), folder.File("upload"));
}

// A folder whose name CP949 cannot hold: the file goes exactly there, the
// folder is proposed again next time, and only the notice shows a '?'.
TEST_F(StudentAnswersFileTest, SavesIntoAFolderWhoseNameCp949CannotHold) {
  // The u8 literal is cast because its characters are char8_t, and the emoji is the part CP949
  // cannot hold.
  const std::string odd = folder.path().native() + reinterpret_cast<const char*>(u8"반\U0001F600");
  ASSERT_EQ(::mkdir(odd.c_str(), 0777), 0);
  Enter(list, 2, 15, {1});
  const FilePath path(odd + "/answers.CSV");
  dialogs.save_files = {path};
  ASSERT_TRUE(SaveStudentAnswersFile(list, selection));
  EXPECT_TRUE(IsFilePresent(path));
  EXPECT_EQ(UploadFolder(), FilePath(odd));
  EXPECT_EQ(dialogs.shown.back().text,
            folder.path().UserText() + "반?/answers.CSV\n\n위 파일에 1 명 저장 완료");
}

TEST_F(StudentAnswersFileTest, CancelledOrFailedSavesKeepTheCards) {
  Enter(list, 2, 15, {1});
  // The first scripted answer cancels the dialog, and the second names a file in a folder that
  // does not exist.
  dialogs.save_files = {std::nullopt, folder.File("missing/answers.CSV")};
  EXPECT_FALSE(SaveStudentAnswersFile(list, selection));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_FALSE(SaveStudentAnswersFile(list, selection));
  EXPECT_EQ(list.Count(), 1);
  ASSERT_EQ(dialogs.shown.back().kind, "message");
  EXPECT_EQ(dialogs.shown.back().icon, MessageIcon::kWarning);
  EXPECT_EQ(dialogs.shown.back().text.find(folder.File("missing/answers.CSV").UserText()), 0u);
  // The default "none" coming back shows that neither failed save stored a folder.
  EXPECT_EQ(ReadConfig("velmor_csv_file_path", "none"), "none");

  // A write that does not reach the disk: no completion notice.
  if (IsFilePresent(FilePath("/dev/full"))) {
    dialogs.save_files = {FilePath("/dev/full")};
    EXPECT_FALSE(SaveStudentAnswersFile(list, selection));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(dialogs.shown.back().text.find("/dev/full 파일 쓰기 실패"), 0u);
  }
}

// An empty list saves nothing and shows nothing, but the VELMOR folder is still created.
TEST_F(StudentAnswersFileTest, EmptyListOnlyResets) {
  EXPECT_TRUE(SaveStudentAnswersFile(list, selection));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(IsFolderPresent(folder.File("VELMOR")));
}

}  // namespace
}  // namespace tallyo
