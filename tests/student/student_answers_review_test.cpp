/*
 * Tests the review screen for a saved answers CSV. It loads the file into a grid of two header
 * rows plus one row per card, colours cells and gives hints, deletes rows after asking, edits
 * cells, and saves the file back. SaveCards writes the file through SaveStudentAnswersFile and
 * then clears the shown dialogs, so each check sees only what the review showed. Load scripts the
 * open dialog before calling Load. Refused or failed files must leave the review unloaded or
 * unchanged.
 */
#include "student/student_answers_review.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/settings.h"
#include "student/student_answers_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

class StudentAnswersReviewTest : public ::testing::Test {
 protected:
  // SaveCards sets the global SchoolKind, so it is reset after each test.
  void TearDown() override { SchoolKind = 0; }

  // A file as the student card screen saves it, with cards 1..count of
  // class 2 (card 1 answers "1,3" to question 2).
  FilePath SaveCards(int school_kind, int score_count, int count,
                     const std::string& name = "answers.CSV") {
    // School kind 1 writes the form with the department field after the sequence number.
    SchoolKind = school_kind;
    StudentCardList list(5, score_count);
    for (int number = 1; number <= count; ++number) {
      StudentCardEntry entry;
      entry.class_no = 2;
      entry.number = number;
      entry.written_total = 800;
      entry.other_score = 0;
      // Answer 5 has bits 0 and 2, giving card 1 "1,3" for question 2; every other card answers 2,
      // option 2.
      std::vector<int> answers = {1, number == 1 ? 5 : 2, 0, 8, 16};
      entry.answers = answers;
      std::vector<int> scores(static_cast<size_t>(score_count), 25);
      entry.per_question_scores = scores;
      EXPECT_TRUE(list.EnterStudentCard(entry));
    }
    FilePath path = folder.File(name);
    dialogs.save_files = {path};
    EXPECT_TRUE(SaveStudentAnswersFile(list, StudentSelection{3, 1, 9, "01"}));
    // Drops the save's notices so dialogs.Last() is the review's own.
    dialogs.shown.clear();
    return path;
  }

  bool Load(StudentAnswersReview& review, const FilePath& path) {
    dialogs.open_files = {path};
    return review.Load();
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
};

TEST_F(StudentAnswersReviewTest, MiddleSchoolFileShowsAndSavesBackUnchanged) {
  FilePath path = SaveCards(0, 2, 2);
  const std::string saved = folder.Read("answers.CSV");
  StudentAnswersReview review(0);
  ASSERT_TRUE(Load(review, path));
  const FileDialogRequest& request = dialogs.file_requests.back();
  EXPECT_EQ(request.title, "학생답안.csv 파일 불러오기");
  EXPECT_EQ(request.folder, folder.File("VELMOR"));
  EXPECT_EQ(request.default_extension, "csv");

  const StudentAnswersColumns& c = review.columns();
  // answers, scores and written are 0-based field indexes: answers start at field 9, the score
  // range sits at 69 and 70, scores at 71 and 72, and the written total at 73. first, last,
  // score_first and score_last are the values read from the line.
  EXPECT_EQ((std::vector<int>{c.first, c.last, c.answers, c.scores, c.score_first, c.score_last,
                              c.written}),
            (std::vector<int>{1, 60, 9, 69, 1, 2, 73}));
  // Two header rows plus the two cards.
  EXPECT_EQ(review.RowCount(), 4);
  EXPECT_EQ(review.Cell(2, 10), "1,3");
  // A cell holding more than one option is tinted, while a single answer has no background.
  EXPECT_EQ(review.Look(2, 10).background, 0xFF8080u);
  EXPECT_FALSE(review.Look(3, 10).background.has_value());
  EXPECT_EQ(review.PanelText(), "  불러온 파일 => " + path.UserText());

  std::vector<ReviewHeaderCell> headers = review.HeaderCells();
  auto has = [&](ReviewHeaderCell cell) {
    return std::find(headers.begin(), headers.end(), cell) != headers.end();
  };
  // Header cells are row, column, rows spanned, columns spanned and text. The 60 answer columns
  // run from 9 to 68, and the score header covers the range and both scores, 69 to 72.
  EXPECT_TRUE(has({0, 9, 1, 60, "선다형 답안 list"}));
  EXPECT_TRUE(has({1, 68, 1, 1, "60"}));
  EXPECT_TRUE(has({0, 69, 1, 4, "서답형 점수list"}));
  EXPECT_TRUE(has({1, 71, 1, 1, "1"}));
  EXPECT_TRUE(has({1, 72, 1, 1, "2"}));
  EXPECT_TRUE(has({0, 73, 2, 1, "서답형"}));
  EXPECT_EQ(review.ColumnWidth(8), 32);
  EXPECT_EQ(review.ColumnWidth(72), 30);
  EXPECT_EQ(review.ColumnWidth(73), 45);
  EXPECT_EQ(review.Hint(2, 73), "서답형 점수 합계");
  EXPECT_EQ(review.Hint(2, 10), "1,3");

  // Saving without edits writes the same bytes back.
  ASSERT_TRUE(review.Save());
  EXPECT_EQ(folder.Read("answers.CSV"), saved);
  EXPECT_EQ(dialogs.Last().text, path.UserText() + " 파일 저장 완료");
}

TEST_F(StudentAnswersReviewTest, HighSchoolFileWithoutPerQuestionScoresOneLine) {
  FilePath path = SaveCards(1, 0, 1);
  const std::string saved = folder.Read("answers.CSV");
  StudentAnswersReview review(1);
  ASSERT_TRUE(Load(review, path));
  const StudentAnswersColumns& c = review.columns();
  EXPECT_EQ((std::vector<int>{c.answers, c.scores, c.score_first, c.score_last, c.written}),
            (std::vector<int>{10, 70, 0, 0, 73}));
  EXPECT_EQ(review.RowCount(), 3);
  EXPECT_EQ(review.Cell(2, 2), "01");
  EXPECT_EQ(review.Look(2, 2).background, kReviewCyan);
  EXPECT_EQ(review.Hint(2, 2), "Velmor용 학과코드");
  for (const ReviewHeaderCell& cell : review.HeaderCells()) {
    // With no scores, column 72 is the empty field and gets no score number.
    EXPECT_FALSE(cell.row == 1 && cell.column == 72) << "a score number over k = 0";
  }
  ASSERT_TRUE(review.Save());
  EXPECT_EQ(folder.Read("answers.CSV"), saved);
}

TEST_F(StudentAnswersReviewTest, DeletingALineKeepsTheOtherSequenceNumbers) {
  FilePath path = SaveCards(0, 2, 3);
  StudentAnswersReview review(0);
  ASSERT_TRUE(Load(review, path));
  // The first delete is declined, leaving 2 header rows and 3 cards; the second removes card 2 at
  // row 3.
  dialogs.yes_no = {false, true};
  review.DeleteRow(3);
  EXPECT_EQ(review.RowCount(), 5);
  review.DeleteRow(3);
  EXPECT_EQ(dialogs.Last().text, "순번(2) => 3학년 02반 02번 09과목 카드를 삭제할까요?");
  EXPECT_EQ(dialogs.Last().caption, "삭제 확인");
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kNone);
  const size_t shown = dialogs.shown.size();
  review.DeleteRow(1);  // a header row: nothing asked
  EXPECT_EQ(dialogs.shown.size(), shown);
  // Column 8 is card 1's last-question field, saved as "0,1,5" on its line.
  review.SetCell(2, 8, "5");
  ASSERT_TRUE(review.Save());
  std::string text = folder.Read("answers.CSV");
  EXPECT_EQ(text.rfind("B,1,3,02,01,09,0,1,5,1,\"1,3\",", 0), 0u);
  // Card 3 keeps sequence number 3 after card 2 is gone.
  EXPECT_NE(text.find("\r\nB,3,3,02,03,09,"), std::string::npos);
  EXPECT_EQ(text.find("B,2,"), std::string::npos);
}

TEST_F(StudentAnswersReviewTest, RefusedFilesSayWhyAndStayUnloaded) {
  std::string short_line = "줄 또는 칸이 너무 적습니다: 10칸 이상인 줄이 없습니다 (가장 긴 줄 3칸)";
  struct Case {
    std::string content;
    std::string message;  // after the file's name, or the whole notice
    bool after_name;
  } cases[] = {
      {"C,1,1,1,01,D,1,3,10,9,8\r\n", "학생답안 파일이 아닙니다 (첫 문자가 B 아님)", false},
      {"B,1,3\r\n", short_line, true},
      {"", "빈 파일입니다 (읽을 줄이 없음)", true},
      {"B,1,3,02,01,09,0,1,1,\"1,3\r\n", "1번째 줄: 큰따옴표(\")로 시작한 칸이 닫히지 않았습니다",
       true},
      {"B,1,3,02,01,09,0,1,60,1,2\r\n",
       "줄 또는 칸이 너무 적습니다: 73칸 이상인 줄이 없습니다 (가장 긴 줄 11칸)", true},
      {"B,1,3,02,01,09,0,1,2,1,2,1,2,5\r\n",
       "줄 또는 칸이 너무 적습니다: 15칸 이상인 줄이 없습니다 (가장 긴 줄 14칸)", true},
      {"B,1,3,02,01,09,0,9,1,1,2,3,4\r\n", "1번째 줄: 선다형 시작, 끝 번호가 맞지 않습니다 (9, 1)",
       true},
  };
  // Each refused file leaves the review unloaded, so DeleteRow asks nothing (the scripted yes
  // stays unused) and Save fails.
  for (const Case& c : cases) {
    folder.Write("bad.csv", c.content);
    StudentAnswersReview review(0);
    EXPECT_FALSE(Load(review, folder.File("bad.csv"))) << c.content;
    EXPECT_FALSE(review.loaded());
    std::string expected =
        c.after_name ? folder.File("bad.csv").UserText() + "\n\n" + c.message : c.message;
    EXPECT_EQ(dialogs.Last().text, expected) << c.content;
    dialogs.yes_no = {true};
    review.DeleteRow(2);
    EXPECT_EQ(dialogs.yes_no.size(), 1u) << "deleting while not loaded";
    EXPECT_FALSE(review.Save());
    dialogs.yes_no.clear();
  }
}

// Saving into a folder removed after loading fails, but the review keeps the edit, the loaded
// state and the path.
TEST_F(StudentAnswersReviewTest, AFailedSaveKeepsTheEditsAndTheLoadedFile) {
  FilePath path = SaveCards(0, 2, 1, "VELMOR/answers.CSV");
  StudentAnswersReview review(0);
  ASSERT_TRUE(Load(review, path));
  review.SetCell(2, 73, "9");
  // The folder is gone: nothing can be written there.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::rmdir(folder.File("VELMOR").c_str()), 0);
  EXPECT_FALSE(review.Save());
  EXPECT_NE(dialogs.Last().text.find(" 파일 만들기 실패"), std::string::npos);
  EXPECT_TRUE(review.loaded());
  EXPECT_EQ(review.Cell(2, 73), "9");
  EXPECT_EQ(review.path(), path);
}

}  // namespace
}  // namespace tallyo
