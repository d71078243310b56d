/*
 * Builds the student answers preview on the shared CSV review dialog, which works on a review
 * object that this dialog then owns.
 */
#include "student/gui/student_answers_review_screen.h"

#include "core/settings.h"

namespace tallyo {

TFormVlVelmorEdit::TFormVlVelmorEdit(QWidget* parent)
    : TFormVlVelmorEdit(std::make_unique<StudentAnswersReview>(SchoolKind), parent) {}

// The review is made before the base, so the reference the base gets stays valid once review_
// takes ownership.
TFormVlVelmorEdit::TFormVlVelmorEdit(std::unique_ptr<StudentAnswersReview> review, QWidget* parent)
    : CsvReviewDialog(*review,
                      {.window = QStringLiteral("학생답안.csv 파일 미리보기"),
                       .load_button = QStringLiteral(" 학생답안.csv  파일 불러오기"),
                       .font_size = 11},
                      parent),
      review_(std::move(review)) {
  setObjectName(QStringLiteral("TFormVlVelmorEdit"));
}

TFormVlVelmorEdit::~TFormVlVelmorEdit() = default;

}  // namespace tallyo
