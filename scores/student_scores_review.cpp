/*
 * Shows a saved scores file as a grid whose columns all shift right by h_, which is 1 when there
 * is a department column. In order the columns are kind, sequence, department when present, grade,
 * class, subject, score kind, start number, end number, and then one column per score. Load opens
 * and checks the file. ClearScore empties one score after asking. Save rebuilds each line from the
 * grid and keeps only as many scores as start..end covers. The header, width, look and hint
 * methods use the same h_-based positions.
 */
#include "scores/student_scores_review.h"

#include <algorithm>

#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {

namespace {

constexpr uint32_t kSubjectOrange = 0xFF6600;

// A cell holding nothing but spaces is written as an empty field.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

// School kind 1 sets h_ to 1 and moves every column after the sequence one place right; any other
// kind sets it to 0.
StudentScoresReview::StudentScoresReview(int school_kind) : h_(school_kind == 1 ? 1 : 0) {
  Reset();
}

int StudentScoresReview::ScoreColumnCount() const {
  return std::max(0, ColumnCount() - FirstScoreColumn());
}

int StudentScoresReview::StudentNumber(int row, int column) const {
  // Score columns hold consecutive student numbers from the start number: with start 11, the third
  // score column (offset 2) is student 13.
  return LeadingNumber(Cell(row, h_ + 6)) + column - FirstScoreColumn();
}

bool StudentScoresReview::Load() {
  // The score card screen saves its files in the VELMOR folder.
  std::optional<bool> read = AskAndRead("학생점수.csv 파일 불러오기", ProgramFolder + "VELMOR");
  // The load ends here, with nothing marked loaded, when there is no result or the result is
  // false.
  if (!read || !*read) return false;
  // A line without a department column has eight fields before its first score, so nine columns is
  // the least that holds a score.
  if (!HasColumns(9)) return false;
  // Row 2 is the first data row under the two header rows, and its kind field must begin with C,
  // as StudentScoresLine writes it.
  std::string kind = Cell(2, 0);
  RemoveChar(kind, ' ');
  if (kind.empty() || kind[0] != 'C') {
    Refuse("학생점수 파일이 아닙니다 (첫 문자가 C 아님)");
    return false;
  }
  MarkLoaded();
  return true;
}

void StudentScoresReview::ClearScore(int row, int column) {
  // Header rows, the fixed columns, cells outside the grid and any call made before a load are all
  // ignored.
  if (!loaded() || row < kReviewHeaderRows || row >= RowCount() || column < FirstScoreColumn() ||
      column >= ColumnCount()) {
    return;
  }
  std::string question =
      FormatText("순번(%s) => %s학년 %s반 %d번 %s과목 점수를 삭제할까요?", Cell(row, 1).c_str(),
                 Cell(row, h_ + 2).c_str(), Cell(row, h_ + 3).c_str(), StudentNumber(row, column),
                 Cell(row, h_ + 4).c_str());
  if (!Dialogs().AskYesNo(question, "삭제 확인", MessageIcon::kNone)) return;
  // The emptied cell is written back by Save as an empty field between commas.
  SetCell(row, column, std::string());
}

bool StudentScoresReview::Save() {
  if (!loaded()) return false;
  std::vector<std::string> lines;
  for (int row = kReviewHeaderRows; row < RowCount(); ++row) {
    std::string line;
    for (int column = 0; column < FirstScoreColumn(); ++column) {
      // Fixed fields are joined by commas, and a cell that holds only spaces becomes an empty
      // field.
      if (column > 0) line += ",";
      if (!IsBlank(Cell(row, column))) line += Cell(row, column);
    }
    // Only the scores of the numbers start..end go back; a range wider than
    // the line's score columns stops at the last of them, whose cells past
    // the line are empty anyway.
    long first = LeadingNumber(Cell(row, h_ + 6));
    long last = LeadingNumber(Cell(row, h_ + 7));
    // With start 1 and end 30 on 35 score columns, 30 scores go back; when end is before start the
    // count is 0 or less, and the line gets no score fields.
    long count = std::min<long>(last - first + 1, ScoreColumnCount());
    for (long i = 0; i < count; ++i) {
      const std::string& score = Cell(row, FirstScoreColumn() + static_cast<int>(i));
      line += ",";
      if (!IsBlank(score)) line += score;
    }
    lines.push_back(std::move(line));
  }
  if (!WriteBack(lines)) return false;
  // The notice appears only after WriteBack succeeds.
  ShowNotice(path().UserText() + " 파일 보관 완료");
  return true;
}

std::vector<ReviewHeaderCell> StudentScoresReview::HeaderCells() const {
  std::vector<ReviewHeaderCell> cells;
  if (!loaded()) return cells;
  // Each fixed field's title is one cell spanning both header rows; the three score-kind, start
  // and end columns below instead get a separate cell on each row.
  auto both_rows = [&](int column, const char* text) { cells.push_back({0, column, 2, 1, text}); };
  both_rows(0, "구분");
  both_rows(1, "순번");
  if (h_ == 1) both_rows(2, "학과");
  both_rows(h_ + 2, "학년");
  both_rows(h_ + 3, "반");
  both_rows(h_ + 4, "과목");
  const char* top[] = {"점수", "번호", "번호"};
  const char* bottom[] = {"구분", "시작", "끝"};
  for (int i = 0; i < 3; ++i) {
    cells.push_back({0, h_ + 5 + i, 1, 1, top[i]});
    cells.push_back({1, h_ + 5 + i, 1, 1, bottom[i]});
  }
  const int scores = ScoreColumnCount();
  if (scores > 0) {
    // A single title spans every score column on row 0, and row 1 numbers those columns 1..scores.
    cells.push_back({0, FirstScoreColumn(), 1, scores, "학생별 점수 (시작/끝 번호 확인)"});
    for (int i = 0; i < scores; ++i) {
      cells.push_back({1, FirstScoreColumn() + i, 1, 1, std::to_string(i + 1)});
    }
  }
  return cells;
}

int StudentScoresReview::ColumnWidth(int column) const {
  // Score columns are 40 wide and the fixed ones 36; before a load every column is 36.
  return loaded() && column >= FirstScoreColumn() ? 40 : 36;
}

ReviewCellLook StudentScoresReview::Look(int row, int column) const {
  ReviewCellLook look;
  // The department, class, start and end columns are drawn cyan with blue text, header rows
  // included.
  if ((h_ == 1 && column == 2) || column == h_ + 3 || column == h_ + 6 || column == h_ + 7) {
    look.background = kReviewCyan;
    look.text_colour = kReviewBlue;
  }
  if (row >= kReviewHeaderRows && column == h_ + 4) {
    look.text_colour = kSubjectOrange;
    look.bold = true;
  }
  // Right borders after the sequence, grade, subject and end columns split the grid into groups.
  look.right_border = column == 1 || column == h_ + 2 || column == h_ + 4 || column == h_ + 7;
  return look;
}

std::string StudentScoresReview::Hint(int row, int column) const {
  if (column == 0) return "구분";
  if (column == 1) return "순번";
  if (h_ == 1 && column == 2) return "VELMOR용 학과코드";
  const char* fixed[] = {
      "학년",           "VELMOR용 반코드", "VELMOR용 과목코드", "점수구분 (D=수행평가 점수)",
      "학생 시작 번호", "학생 끝 번호"};
  if (column >= h_ + 2 && column < FirstScoreColumn()) return fixed[column - h_ - 2];
  // Header rows and positions outside the grid get no hint over the score columns; the
  // fixed-column hints above apply on every row.
  if (row < kReviewHeaderRows || column < 0 || column >= ColumnCount()) return std::string();
  return FormatText("%d번 = %s점 (%s학년 %s반 %s과목)", StudentNumber(row, column),
                    Cell(row, column).c_str(), Cell(row, h_ + 2).c_str(), Cell(row, h_ + 3).c_str(),
                    Cell(row, h_ + 4).c_str());
}

}  // namespace tallyo
