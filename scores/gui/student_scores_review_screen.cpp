/*
 * Makes the student scores review dialog. The public constructor builds the review for the current
 * SchoolKind, and the private one hands it to CsvReviewDialog by reference while this dialog keeps
 * ownership of it.
 */
#include "scores/gui/student_scores_review_screen.h"

#include "core/settings.h"

namespace tallyo {

TFormVlVelmorEdit2::TFormVlVelmorEdit2(QWidget* parent)
    : TFormVlVelmorEdit2(std::make_unique<StudentScoresReview>(SchoolKind), parent) {}

TFormVlVelmorEdit2::TFormVlVelmorEdit2(std::unique_ptr<StudentScoresReview> review, QWidget* parent)
    : CsvReviewDialog(*review,
                      {.window = QStringLiteral("학생점수.csv 파일 미리보기"),
                       .load_button = QStringLiteral(" 학생점수.csv  파일 불러오기"),
                       .font_size = 10},
                      parent),
      review_(std::move(review)) {
  setObjectName(QStringLiteral("TFormVlVelmorEdit2"));
}

TFormVlVelmorEdit2::~TFormVlVelmorEdit2() = default;

}  // namespace tallyo
