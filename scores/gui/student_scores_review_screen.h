// "학생점수.csv 파일 미리보기": a saved student scores file reviewed, single
// scores cleared and saved back; opened modally from the score card screen.
#pragma once

#include <memory>

#include "gui/csv_review_dialog.h"
#include "scores/student_scores_review.h"

namespace tallyo {

class TFormVlVelmorEdit2 : public CsvReviewDialog {
  Q_OBJECT

 public:
  // The department column follows the school kind when the screen is made.
  explicit TFormVlVelmorEdit2(QWidget* parent = nullptr);
  ~TFormVlVelmorEdit2() override;

  StudentScoresReview& review() { return *review_; }

 private:
  explicit TFormVlVelmorEdit2(std::unique_ptr<StudentScoresReview> review, QWidget* parent);

  std::unique_ptr<StudentScoresReview> review_;
};

}  // namespace tallyo
