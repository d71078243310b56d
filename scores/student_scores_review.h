// The review of a saved student scores file: its lines as a grid under two
// header rows, single scores cleared, and the file saved back with only the
// scores of each line's start..end numbers. Where the columns are follows
// from the school kind alone (a high school has a department column).
#pragma once

#include <string>
#include <vector>

#include "core/csv_review.h"

namespace tallyo {

class StudentScoresReview : public CsvReview {
 public:
  // The screen is shown: the department column follows `school_kind`.
  explicit StudentScoresReview(int school_kind);

  // " 학생점수.csv  파일 불러오기": the open dialog in the program's VELMOR
  // folder, the file read and checked. True when a file is loaded.
  bool Load() override;
  // " 현재 선택한 줄 삭제" on a score cell: empties it after the question.
  void ClearScore(int row, int column);
  void DeleteAt(int row, int column) override { ClearScore(row, column); }
  // " 저장": every data row back over the loaded file, then the notice.
  bool Save() override;

  // 1 with a department column.
  int department() const { return h_; }
  // Grid column of the first score.
  int FirstScoreColumn() const { return h_ + 8; }
  int ScoreColumnCount() const;
  // The student whose score is in `column` of `row` (start number + offset).
  int StudentNumber(int row, int column) const;

  std::vector<ReviewHeaderCell> HeaderCells() const override;
  int ColumnWidth(int column) const override;
  ReviewCellLook Look(int row, int column) const override;
  std::string Hint(int row, int column) const override;

 private:
  int h_ = 0;
};

}  // namespace tallyo
