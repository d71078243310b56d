/*
 * Tests StudentScoresReview, which loads a saved student scores CSV through an open dialog and
 * lays it out as a grid with two header rows, spanned header cells, colours, borders and per-cell
 * hints. It lets single scores be cleared after a yes/no question and saves the grid back to the
 * same file. The test files are written by SaveScoresFile itself, so loading and saving round-trip
 * against the real writer's output. The school kind passed to the review's constructor adds a
 * department column, which moves the first score column from 8 to 9. ClearScore and Save do
 * nothing until a load has succeeded.
 */
#include "scores/student_scores_review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/settings.h"
#include "scores/student_scores_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

class StudentScoresReviewTest : public ::testing::Test {
 protected:
  // SaveCards sets the global SchoolKind, so it is reset after every test.
  void TearDown() override { SchoolKind = 0; }

  // A file as the score card screen saves it: grade 2, subject 9, one card
  // per start number of class 3, scores 90, 91, ... (the kind "D").
  FilePath SaveCards(int school_kind, int per_card, const std::vector<std::pair<int, int>>& cards) {
    SchoolKind = school_kind;
    ScoreCardList list(per_card);
    for (auto [start, end] : cards) {
      std::vector<int> scores(static_cast<size_t>(per_card), -1);
      // The i-th number on a card scores 9000+100*i, so the scores read 90, 91, 92 and so on.
      for (int i = 0; i <= end - start; ++i) scores[static_cast<size_t>(i)] = 9000 + 100 * i;
      EXPECT_TRUE(list.EnterScoreCard({3, start, end, scores}));
    }
    FilePath path = folder.File("scores.CSV");
    dialogs.save_files = {path};
    // The 3 selects score kind D. The department text "02" reaches the file only when SchoolKind
    // is 1.
    EXPECT_TRUE(SaveScoresFile(list, CardSelection{2, 1, 9, "02"}, 3));
    // Clears the save notices so that each test sees only its own dialogs.
    dialogs.shown.clear();
    return path;
  }

  bool Load(StudentScoresReview& review, const FilePath& path) {
    dialogs.open_files = {path};
    return review.Load();
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
};

TEST_F(StudentScoresReviewTest, MiddleSchoolFileShowsAndSavesBackUnchanged) {
  FilePath path = SaveCards(0, 5, {{1, 5}, {6, 10}});
  const std::string saved = folder.Read("scores.CSV");
  // rfind with position 0 is a prefix check.
  ASSERT_EQ(saved.rfind("C,1,2,03,09,D,1,5,90,91,92,93,94\r\n", 0), 0u);
  StudentScoresReview review(0);
  ASSERT_TRUE(Load(review, path));
  const FileDialogRequest& request = dialogs.file_requests.back();
  EXPECT_EQ(request.title, "학생점수.csv 파일 불러오기");
  EXPECT_EQ(request.folder, folder.File("VELMOR"));
  EXPECT_EQ(request.default_extension, "csv");
  // Two header rows plus one row per card.
  EXPECT_EQ(review.RowCount(), 4);
  EXPECT_EQ(review.ScoreColumnCount(), 5);
  EXPECT_EQ(review.PanelText(), "  불러온 파일 => " + path.UserText());

  std::vector<ReviewHeaderCell> headers = review.HeaderCells();
  // Each cell gives its row, column, the rows and columns it spans, and its text. The score header
  // spans all five score columns.
  for (ReviewHeaderCell cell :
       std::vector<ReviewHeaderCell>{{0, 0, 2, 1, "구분"},
                                     {0, 4, 2, 1, "과목"},
                                     {0, 5, 1, 1, "점수"},
                                     {1, 5, 1, 1, "구분"},
                                     {1, 7, 1, 1, "끝"},
                                     {0, 8, 1, 5, "학생별 점수 (시작/끝 번호 확인)"},
                                     {1, 8, 1, 1, "1"},
                                     {1, 12, 1, 1, "5"}}) {
    EXPECT_NE(std::find(headers.begin(), headers.end(), cell), headers.end()) << cell.text;
  }
  EXPECT_EQ(review.ColumnWidth(7), 36);
  EXPECT_EQ(review.ColumnWidth(8), 40);
  EXPECT_EQ(review.Look(2, 3).background, kReviewCyan);
  EXPECT_EQ(review.Look(0, 6).background, kReviewCyan);
  // Row 3 is the second card. Its column 4 is drawn orange and bold, while the same column on row
  // 1, a header row, is not bold.
  EXPECT_EQ(review.Look(3, 4).text_colour, 0xFF6600u);
  EXPECT_TRUE(review.Look(3, 4).bold);
  EXPECT_FALSE(review.Look(1, 4).bold);
  std::vector<bool> borders;
  for (int column = 0; column < 9; ++column) borders.push_back(review.Look(2, column).right_border);
  EXPECT_EQ(borders,
            (std::vector<bool>{false, true, true, false, true, false, false, true, false}));
  EXPECT_EQ(review.Hint(0, 5), "점수구분 (D=수행평가 점수)");
  // Row 3, column 9 is the second score of the card that starts at 6, so it is number 7 with 9100,
  // shown as 91.
  EXPECT_EQ(review.Hint(3, 9), "7번 = 91점 (2학년 03반 09과목)");
  // Header rows have no score hints.
  EXPECT_EQ(review.Hint(1, 9), "");

  ASSERT_TRUE(review.Save());
  // An unchanged grid writes back the same bytes it read.
  EXPECT_EQ(folder.Read("scores.CSV"), saved);
  EXPECT_EQ(dialogs.Last().text, path.UserText() + " 파일 보관 완료");
}

TEST_F(StudentScoresReviewTest, OnlyTheStartToEndScoresAreWrittenBack) {
  // Number group 2 of 30 per card: 30 score fields, the last 15 empty.
  FilePath path = SaveCards(1, 30, {{61, 75}});
  std::string line = "C,1,02,2,03,09,D,61,75";
  for (int slot = 0; slot < 30; ++slot) line += slot < 15 ? "," + std::to_string(90 + slot) : ",";
  ASSERT_EQ(folder.Read("scores.CSV"), line + "\r\n");
  StudentScoresReview review(1);
  ASSERT_TRUE(Load(review, path));
  // The department column moves every field after the grade one place to the right.
  EXPECT_EQ(review.FirstScoreColumn(), 9);
  EXPECT_EQ(review.ScoreColumnCount(), 30);
  EXPECT_EQ(review.Look(2, 2).background, kReviewCyan);
  EXPECT_EQ(review.Hint(2, 2), "VELMOR용 학과코드");
  EXPECT_EQ(review.Hint(2, 10), "62번 = 91점 (2학년 03반 09과목)");

  review.SetCell(2, 11, "   ");  // spaces only: an empty field
  review.SetCell(2, 12, " 7 ");  // surrounding spaces kept
  review.SetCell(2, 30, "99");   // number 82, past the end: not written
  review.SetCell(2, 5, "  ");    // a blank fixed cell too
  ASSERT_TRUE(review.Save());
  // Only the 15 start-to-end slots are written, so the trailing empty fields read from the file
  // are dropped. The blanked subject cell becomes an empty field, and the remaining slots 4 to 14
  // still hold 94 to 104.
  std::string expected = "C,1,02,2,03,,D,61,75,90,91,, 7 ";
  for (int slot = 4; slot < 15; ++slot) expected += "," + std::to_string(90 + slot);
  EXPECT_EQ(folder.Read("scores.CSV"), expected + "\r\n");
}

TEST_F(StudentScoresReviewTest, ClearingAsksAndEmptiesOnlyThatScore) {
  FilePath path = SaveCards(0, 5, {{1, 5}, {6, 10}});
  StudentScoresReview review(0);
  ASSERT_TRUE(Load(review, path));
  // The first answer, no, leaves the score in place; the second, yes, clears it.
  dialogs.yes_no = {false, true};
  review.ClearScore(3, 10);
  EXPECT_EQ(review.Cell(3, 10), "92");
  review.ClearScore(3, 10);
  // Column 10 is the third score of the second card (start 6), so the question names number 8.
  EXPECT_EQ(dialogs.Last().text, "순번(2) => 2학년 03반 8번 09과목 점수를 삭제할까요?");
  EXPECT_EQ(dialogs.Last().caption, "삭제 확인");
  EXPECT_EQ(review.Cell(3, 10), "");
  const size_t shown = dialogs.shown.size();
  review.ClearScore(3, 7);   // the end number: not a score
  review.ClearScore(1, 10);  // a header row
  // Neither a non-score cell nor a header cell asks anything.
  EXPECT_EQ(dialogs.shown.size(), shown);
  ASSERT_TRUE(review.Save());
  EXPECT_EQ(folder.Read("scores.CSV"),
            "C,1,2,03,09,D,1,5,90,91,92,93,94\r\n"
            "C,2,2,03,09,D,6,10,90,91,,93,94\r\n");
}

TEST_F(StudentScoresReviewTest, RefusedFilesStayUnloaded) {
  struct Case {
    std::string content;
    std::string message;  // after the file's name, or the whole notice
    bool after_name;
  } cases[] = {
      {"B,1,3,02,01,09,0,1,5,1,2,3,4,5\r\n", "학생점수 파일이 아닙니다 (첫 문자가 C 아님)", false},
      {" x,1,2,03,09,D,1,5,90\r\n", "학생점수 파일이 아닙니다 (첫 문자가 C 아님)", false},
      {"C,1,2,07,09,D,1,0\r\n",
       "줄 또는 칸이 너무 적습니다: 9칸 이상인 줄이 없습니다 (가장 긴 줄 8칸)", true},
      {"", "빈 파일입니다 (읽을 줄이 없음)", true},
  };
  for (const Case& c : cases) {
    folder.Write("bad.csv", c.content);
    StudentScoresReview review(0);
    EXPECT_FALSE(Load(review, folder.File("bad.csv"))) << c.content;
    EXPECT_FALSE(review.loaded());
    std::string expected =
        c.after_name ? folder.File("bad.csv").UserText() + "\n\n" + c.message : c.message;
    EXPECT_EQ(dialogs.Last().text, expected) << c.content;
    dialogs.yes_no = {true};
    review.ClearScore(2, 8);
    // The queued yes is not consumed, which shows that no question was asked while nothing was
    // loaded.
    EXPECT_EQ(dialogs.yes_no.size(), 1u) << "clearing while not loaded";
    EXPECT_FALSE(review.Save());
    dialogs.yes_no.clear();
  }
  // A refused load is followed by a failed Save, so the file keeps its last written content.
  EXPECT_EQ(folder.Read("bad.csv"), "");
}

}  // namespace
}  // namespace tallyo
