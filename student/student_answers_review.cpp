/*
 * Reviews a saved student answers file on the CSV review base. Load opens and checks the file,
 * then derives the column map from its first line. That map drives the header cells, column
 * widths, cell looks and hints. DeleteRow removes a line after a question, and Save writes every
 * remaining line back. Until a file is loaded, the map holds only d, and the methods that depend
 * on the loaded state fall back to fixed values.
 */
#include "student/student_answers_review.h"

#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {

namespace {

constexpr uint32_t kSeveralOptions = 0xFF8080;
constexpr uint32_t kAbsentRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;

}  // namespace

StudentAnswersReview::StudentAnswersReview(int school_kind) {
  // d is 1 only for school kind 1; it shifts every column from 학년 onward one place to the right.
  columns_.d = school_kind == 1 ? 1 : 0;
  Reset();
}

bool StudentAnswersReview::Load() {
  const int d = columns_.d;
  std::optional<bool> read = AskAndRead("학생답안.csv 파일 불러오기", ProgramFolder + "VELMOR");
  // A cancelled dialog (no value) and a failed read (false) both end here.
  if (!read || !*read) return false;
  if (!HasColumns(10)) return false;
  // Grid row 2 holds the file's first line, and that line alone decides the map.
  std::string kind = Cell(2, 0);
  RemoveChar(kind, ' ');
  if (kind.empty() || kind[0] != 'B') {
    Refuse("학생답안 파일이 아닙니다 (첫 문자가 B 아님)");
    return false;
  }
  StudentAnswersColumns map;
  map.d = d;
  map.first = LeadingNumber(Cell(2, 7 + d));
  map.last = LeadingNumber(Cell(2, 8 + d));
  map.answers = 9 + d;
  // A range that runs backwards gives no columns at all.
  long answer_count = static_cast<long>(map.last) - map.first + 1;
  if (answer_count < 0) {
    Refuse(AboutFile("1번째 줄: 선다형 시작, 끝 번호가 맞지 않습니다 (" + Cell(2, 7 + d) + ", " +
                     Cell(2, 8 + d) + ")"));
    return false;
  }
  // The extra 4 columns are the score range start and end, the written total and the other score,
  // for a file with no per-question scores.
  if (!HasColumns(map.answers + answer_count + 4)) return false;
  map.scores = map.answers + static_cast<int>(answer_count);
  map.score_first = LeadingNumber(Cell(2, map.scores));
  map.score_last = LeadingNumber(Cell(2, map.scores + 1));
  long score_count = static_cast<long>(map.score_last) - map.score_first + 1;
  if (score_count < 0) {
    Refuse(AboutFile("1번째 줄: 서답형 시작, 끝 번호가 맞지 않습니다 (" + Cell(2, map.scores) +
                     ", " + Cell(2, map.scores + 1) + ")"));
    return false;
  }
  // The written-answer total and the other score must both be there.
  if (!HasColumns(map.scores + score_count + 4)) return false;
  // The 2 skips the score range columns. For example, with d 0, answers 1..20 and scores 1..5:
  // answers at 9, scores at 29, per-question scores at 31..35, written at 36 and other at 37.
  map.written = map.scores + static_cast<int>(score_count) + 2;
  // The map is replaced only after every check passes, so a refused file leaves the previous map
  // in place.
  columns_ = map;
  MarkLoaded();
  return true;
}

void StudentAnswersReview::DeleteRow(int row) {
  // Header rows, rows past the end, and any row while nothing is loaded are ignored.
  if (!loaded() || row < kReviewHeaderRows || row >= RowCount()) return;
  const int d = columns_.d;
  std::string question =
      FormatText("순번(%s) => %s학년 %s반 %s번 %s과목 카드를 삭제할까요?", Cell(row, 1).c_str(),
                 Cell(row, 2 + d).c_str(), Cell(row, 3 + d).c_str(), Cell(row, 4 + d).c_str(),
                 Cell(row, 5 + d).c_str());
  if (!Dialogs().AskYesNo(question, "삭제 확인", MessageIcon::kNone)) return;
  // rows_ holds only data lines, so the grid row minus the header rows gives its index.
  rows_.erase(rows_.begin() + (row - kReviewHeaderRows));
}

bool StudentAnswersReview::Save() {
  if (!loaded()) return false;
  std::vector<std::string> lines;
  // Only data lines are written; the header rows exist only in the grid.
  for (const CsvRow& row : rows_) lines.push_back(CsvLine(row));
  if (!WriteBack(lines)) return false;
  ShowNotice(path().UserText() + " 파일 저장 완료");
  return true;
}

std::vector<ReviewHeaderCell> StudentAnswersReview::HeaderCells() const {
  const StudentAnswersColumns& c = columns_;
  std::vector<ReviewHeaderCell> cells;
  if (!loaded()) return cells;
  // Cells are given as row, column, row span, column span and text; this one spans both header
  // rows.
  auto both_rows = [&](int column, const char* text) { cells.push_back({0, column, 2, 1, text}); };
  both_rows(0, "구분");
  both_rows(1, "순번");
  if (c.d == 1) both_rows(2, "학과");
  const char* fixed[] = {"학년", "반", "번호", "과목", "결시"};
  for (int i = 0; i < 5; ++i) both_rows(2 + c.d + i, fixed[i]);
  cells.push_back({0, 7 + c.d, 1, 2, "선다형"});
  cells.push_back({1, 7 + c.d, 1, 1, "시작"});
  cells.push_back({1, 8 + c.d, 1, 1, "끝"});
  // An empty answer range gets no group header and no numbered columns.
  if (c.scores > c.answers) {
    cells.push_back({0, c.answers, 1, c.scores - c.answers, "선다형 답안 list"});
    for (int column = c.answers; column < c.scores; ++column) {
      // Each answer column is labelled with its question number; with start 1, column A shows "1".
      cells.push_back({1, column, 1, 1, std::to_string(c.first + column - c.answers)});
    }
  }
  cells.push_back({0, c.scores, 1, c.written - c.scores, "서답형 점수list"});
  cells.push_back({1, c.scores, 1, 1, "시작"});
  cells.push_back({1, c.scores + 1, 1, 1, "끝"});
  // Per-question numbers are shown only when the score range starts above 0; with start 1, column
  // P + 2 shows "1".
  if (c.score_first > 0) {
    for (int column = c.scores + 2; column < c.written; ++column) {
      cells.push_back({1, column, 1, 1, std::to_string(c.score_first + column - c.scores - 2)});
    }
  }
  both_rows(c.written, "서답형");
  both_rows(c.written + 1, "기타");
  return cells;
}

int StudentAnswersReview::ColumnWidth(int column) const {
  // Before a file is loaded every column is 32 wide. After loading, answer and score columns are
  // 30 wide, and the two totals are 45.
  if (!loaded() || column < columns_.answers) return 32;
  return column < columns_.written ? 30 : 45;
}

ReviewCellLook StudentAnswersReview::Look(int row, int column) const {
  const StudentAnswersColumns& c = columns_;
  ReviewCellLook look;
  bool cyan = (c.d == 1 && column == 2) || column == 3 + c.d || column == 5 + c.d ||
              column == 7 + c.d || column == 8 + c.d || (loaded() && column == c.written);
  if (cyan) {
    look.background = kReviewCyan;
    look.text_colour = kReviewBlue;
  }
  bool data_row = row >= kReviewHeaderRows;
  if (data_row && column == 6 + c.d) {
    // The absence column turns red and bold when its value is positive, and black otherwise.
    bool absent = LeadingNumber(Cell(row, column)) > 0;
    look.text_colour = absent ? kAbsentRed : kBlack;
    look.bold = absent;
  }
  // An answer cell with more than one character holds several options, and gets the pink
  // background.
  if (data_row && loaded() && column >= c.answers && column < c.scores &&
      Cell(row, column).size() > 1) {
    look.background = kSeveralOptions;
  }
  look.right_border = column == 1 || column == 2 + c.d || column == 4 + c.d || column == 5 + c.d ||
                      column == 8 + c.d;
  return look;
}

std::string StudentAnswersReview::Hint(int row, int column) const {
  const int d = columns_.d;
  if (d == 1 && column == 2) return "Velmor용 학과코드";
  if (column == 0) return "구분";
  if (column == 1) return "순번";
  const char* fixed[] = {
      "학년",
      "Velmor용 반코드",
      "번호",
      "Velmor용 과목코드",
      "결시코드 (1=공결, 2=병결, 3=사고결, 4=상고, 5=무단결, 6=기타결, 0=결시아님)",
      "선다형 시작 번호",
      "선다형 끝 번호"};
  // The seven fixed columns map onto this array; with d 1, column 8 gives entry 5, "선다형 시작 번호".
  if (column >= 2 + d && column <= 8 + d) return fixed[column - 2 - d];
  if (loaded() && column == columns_.written) return "서답형 점수 합계";
  if (loaded() && column == columns_.written + 1) return "기타 점수";
  // Any other column uses its own cell text as the hint.
  return Cell(row, column);
}

}  // namespace tallyo
