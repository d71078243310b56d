// The review of a saved student answers file: its lines as a grid under two
// header rows that name every field, edited in place, lines deleted, and the
// file saved back. The column map follows from the first line (and the school
// kind, which says whether there is a department column).
#pragma once

#include <string>
#include <vector>

#include "core/csv_review.h"

namespace tallyo {

// Columns of a loaded file, 0-based grid columns.
struct StudentAnswersColumns {
  int d = 0;            // 1 with a department column (high school)
  int first = 0;        // s: multiple-choice range start (numeric value)
  int last = 0;         // e: its end
  int answers = 0;      // A: first answer column
  int scores = 0;       // P: per-question range start column (P + 1 its end)
  int score_first = 0;  // ps
  int score_last = 0;   // pe
  int written = 0;      // W: written-answer total (W + 1 the other score)
};

class StudentAnswersReview : public CsvReview {
 public:
  // The screen is shown: the department column follows `school_kind`.
  explicit StudentAnswersReview(int school_kind);

  // " 학생답안.csv  파일 불러오기": the open dialog in the program's VELMOR
  // folder, the file read and checked. True when a file is loaded.
  bool Load() override;
  // " 현재 선택한 줄 삭제" on grid row `row`, after the question.
  void DeleteRow(int row);
  void DeleteAt(int row, int /*column*/) override { DeleteRow(row); }
  // " 저장": every data row back over the loaded file, then the notice.
  bool Save() override;

  const StudentAnswersColumns& columns() const { return columns_; }
  std::vector<ReviewHeaderCell> HeaderCells() const override;
  int ColumnWidth(int column) const override;
  ReviewCellLook Look(int row, int column) const override;
  std::string Hint(int row, int column) const override;

 private:
  StudentAnswersColumns columns_;
};

}  // namespace tallyo
