/*
 * Tests the writing of entered score cards to a CSV file. SaveScoresFile asks for a path through
 * the scripted dialogs, writes one line per card, reports how many lines it wrote and stores the
 * chosen folder in the config. StudentScoresLine builds each line, and ProposedScoresFileName
 * builds the suggested file name. Scores are held in hundredths: 8550 is written as 85.5, and -1
 * as an empty field. The global SchoolKind changes the shape of the saved lines, so each test
 * starts and ends with it at 0.
 */
#include "scores/student_scores_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/files.h"
#include "core/ini_file.h"
#include "core/settings.h"
#include "scores/score_kinds.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

class StudentScoresFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SchoolKind = 0; }
  void TearDown() override { SchoolKind = 0; }

  // Pads the scores with -1 (no score) to the card's width, so {100} on a five-student list
  // becomes {100,-1,-1,-1,-1} and {} becomes an all-empty card.
  void Enter(ScoreCardList& target, int class_no, int start, int end, std::vector<int> scores) {
    scores.resize(static_cast<size_t>(target.StudentsPerCard()), -1);
    ASSERT_TRUE(target.EnterScoreCard({class_no, start, end, scores}));
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  // Five students per card, which gives the five score fields in each expected line.
  ScoreCardList list{5};
  // Grade 2, department box "1", subject 9.
  CardSelection selection{2, 1, 9, "1"};
};

TEST_F(StudentScoresFileTest, SavesOneLinePerCardByteForByte) {
  Enter(list, 3, 1, 5, {8550, -1, 10000, 0, 700});
  Enter(list, 12, 6, 10, {});
  const FilePath path = folder.File("scores.CSV");
  dialogs.save_files = {path};

  EXPECT_TRUE(SaveScoresFile(list, selection, 0));

  // Each line holds C, the card's sequence number, grade, a two-digit class, a two-digit subject,
  // the kind letter, start and end, then the scores: 10000 is written as 100 and 700 as 7. Every
  // line ends in CRLF.
  EXPECT_EQ(folder.Read("scores.CSV"),
            "C,1,2,03,09,A,1,5,85.5,,100,0,7\r\n"
            "C,2,2,12,09,A,6,10,,,,,\r\n");
  ASSERT_EQ(dialogs.file_requests.size(), 1u);
  const FileDialogRequest& request = dialogs.file_requests[0];
  EXPECT_EQ(request.title, "저장할 파일명");
  EXPECT_EQ(request.default_extension, "CSV");
  EXPECT_EQ(request.folder, folder.File("VELMOR"));
  const std::string proposed = folder.File("VELMOR/지필평가점수_2학년_09과목_").native();
  EXPECT_EQ(request.file_name.native().rfind(proposed, 0), 0u);
  // The 17 characters after the prefix are the stamp and extension, for example
  // "20110502_0905.CSV" is 8+1+4+4 characters.
  EXPECT_EQ(request.file_name.native().size(), proposed.size() + 17);
  ASSERT_EQ(dialogs.shown.back().kind, "message");
  EXPECT_EQ(dialogs.shown.back().caption, "알림");
  EXPECT_EQ(dialogs.shown.back().text, path.UserText() + "\n\n위 파일에 2 줄 저장 완료");
  // The stored folder has no trailing separator, while folder.path() is expected to end in one, so
  // that character is dropped before comparing.
  std::string chosen = folder.path().native();
  chosen.pop_back();
  EXPECT_EQ(ReadConfig("velmor_csv_file_path", ""), chosen);
}

TEST_F(StudentScoresFileTest, LineForms) {
  Enter(list, 3, 1, 5, {8550, -1, 10000, 0, 700});
  int kind = 0;
  // A high school writes the department box's text as typed.
  EXPECT_EQ(StudentScoresLine(list, 1, selection, kind, 1), "C,1,1,2,03,09,A,1,5,85.5,,100,0,7");
  selection.department_text = "02";
  EXPECT_EQ(StudentScoresLine(list, 1, selection, kind, 1), "C,1,02,2,03,09,A,1,5,85.5,,100,0,7");

  // Every kind of score has its letter.
  for (kind = 0; kind < kScoreKindCount; ++kind) {
    // "C,1,2,03,09," is 12 characters long, so index 12 holds the kind letter when the last
    // argument is 0.
    EXPECT_EQ(StudentScoresLine(list, 1, selection, kind, 0)[12], 'A' + kind);
  }

  kind = 3;  // 수행평가 영역별 점수
  // Number group 2 of 30 per card: 30 score fields, the last 15 empty.
  ScoreCardList wide(30);
  Enter(wide, 3, 61, 75, std::vector<int>(30, 9000));
  std::string expected = "C,1,2,03,09,D,61,75";
  // Start 61 and end 75 cover 15 numbers, so slots 1-15 hold 9000 (90) and slots 16-30 stay empty.
  for (int slot = 1; slot <= 30; ++slot) expected += slot <= 15 ? ",90" : ",";
  EXPECT_EQ(StudentScoresLine(wide, 1, selection, kind, 0), expected);

  // No students per card: 8 fields for a middle school, 9 for a high school.
  ScoreCardList none(0);
  // An end of 0 below the start is still accepted, and the card has no score fields.
  Enter(none, 7, 1, 0, {});
  EXPECT_EQ(StudentScoresLine(none, 1, selection, kind, 0), "C,1,2,07,09,D,1,0");
  EXPECT_EQ(StudentScoresLine(none, 1, selection, kind, 1), "C,1,02,2,07,09,D,1,0");
}

TEST_F(StudentScoresFileTest, ProposedFileName) {
  std::tm time{};
  time.tm_year = 2011 - 1900;
  // tm_mon counts from zero, so 4 is May, and the stamp reads 20110502_0905.
  time.tm_mon = 4;
  time.tm_mday = 2;
  time.tm_hour = 9;
  time.tm_min = 5;
  struct Case {
    int score_kind;
    CardSelection selection;
    int school_kind;
    const char* name;
  };
  // Only school kind 1 adds the department part to the name, and the department text " 1" appears
  // trimmed as "1학과".
  const Case cases[] = {
      {3, {3, 2, 7, "2"}, 1, "수행평가영역별점수_3학년_2학과_07과목_20110502_0905.CSV"},
      {3, {3, 2, 7, "2"}, 0, "수행평가영역별점수_3학년_07과목_20110502_0905.CSV"},
      {1, {1, 1, 12, " 1"}, 1, "지필평가서답형점수_1학년_1학과_12과목_20110502_0905.CSV"},
      {2, {2, 1, 99, "1"}, 0, "지필평가기타점수_2학년_99과목_20110502_0905.CSV"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProposedScoresFileName(c.selection, c.score_kind, c.school_kind, time), c.name);
  }
}

TEST_F(StudentScoresFileTest, NothingSavedKeepsTheCards) {
  // Nothing to save: no dialog at all.
  EXPECT_FALSE(SaveScoresFile(list, selection, 0));
  EXPECT_TRUE(dialogs.file_requests.empty());

  Enter(list, 3, 1, 5, {100});
  // The first save is cancelled with nullopt. The second path lies in a folder that does not
  // exist, so opening it fails.
  dialogs.save_files = {std::nullopt, folder.File("missing/scores.CSV")};
  EXPECT_FALSE(SaveScoresFile(list, selection, 0));
  EXPECT_EQ(dialogs.shown.back().kind, "save");
  EXPECT_FALSE(SaveScoresFile(list, selection, 0));
  ASSERT_EQ(dialogs.shown.back().kind, "message");
  EXPECT_EQ(dialogs.shown.back().icon, MessageIcon::kWarning);
  EXPECT_EQ(dialogs.shown.back().text.find(folder.File("missing/scores.CSV").UserText()), 0u);
  // A failed save keeps the cards and records no folder.
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(ReadConfig("velmor_csv_file_path", "none"), "none");

  // A write that does not reach the disk says why and tells of no completion.
  if (IsFilePresent(FilePath("/dev/full"))) {
    dialogs.save_files = {FilePath("/dev/full")};
    EXPECT_FALSE(SaveScoresFile(list, selection, 0));
    EXPECT_EQ(dialogs.shown.back().text.find("/dev/full 파일 쓰기 실패"), 0u);
    EXPECT_EQ(list.Count(), 1);
  }
}

}  // namespace
}  // namespace tallyo
