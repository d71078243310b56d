// "학생답안.csv 파일 미리보기": a saved student answers file reviewed, edited
// and saved back; opened modally from the student card screen.
#pragma once

#include "gui/csv_review_dialog.h"
#include "student/student_answers_review.h"

namespace tallyo {

class TFormVlVelmorEdit : public CsvReviewDialog {
  Q_OBJECT

 public:
  // The department column follows the school kind when the screen is made.
  explicit TFormVlVelmorEdit(QWidget* parent = nullptr);
  ~TFormVlVelmorEdit() override;

  StudentAnswersReview& review() { return *review_; }

 private:
  explicit TFormVlVelmorEdit(std::unique_ptr<StudentAnswersReview> review, QWidget* parent);

  std::unique_ptr<StudentAnswersReview> review_;
};

}  // namespace tallyo
