/*
 * Fills the reading-screen skeleton for student cards. The constructor builds the shared card
 * list, the options panel and the grids, places them, and registers the kept options. The
 * overrides supply the layout, the card count, the save, the row deletion and the per-sheet step.
 * TakeLayout loads the student layout and sizes the list from it, and the grids follow the list as
 * its observer. SheetSteps hands the read loop a step that accepts each decoded sheet against the
 * list, the selection and the layout it captured.
 */
#include "student/gui/student_card_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "app/screen_registry.h"
#include "core/card_kinds.h"
#include "core/reading_layout.h"
#include "gui/selection_boxes.h"
#include "student/gui/student_answers_review_screen.h"
#include "student/gui/student_card_grids.h"
#include "student/gui/student_options_panel.h"
#include "student/student_answers_file.h"
#include "student/student_card_acceptance.h"
#include "student/student_card_decoder.h"

namespace tallyo {

TFormVlCard2::TFormVlCard2(QWidget* parent)
    : ReadingScreen(CardKindId::kStudent,
                    {.subject_box = true,
                     .delete_hint = QStringLiteral("삭제할 학생카드 줄을 미리 클릭 후 [줄 삭제]"),
                     .preview_hint = QStringLiteral("파일로 저장한 학생답안.csv 파일 미리보기"),
                     .reset_caption = QStringLiteral("초기화"),
                     .focus_read_after_reset = false,
                     .open_preview =
                         [](QWidget* parent) {
                           // The review runs as a modal dialog; the preview returns when it is
                           // closed.
                           TFormVlVelmorEdit review(parent);
                           review.exec();
                         }},
                    parent),
      list_(std::make_shared<StudentCardList>(0, 0)),
      options_panel_(new StudentOptionsPanel),
      grids_(std::make_unique<StudentCardGrids>(
          *list_, [this](int row) { CardEntered(row, list_->Count()); })) {
  PlaceParts({.top_row = {options_panel_->show_button, options_panel_->hide_button},
              .beside_total = grids_->summary_grid(),
              .under_top_row = options_panel_,
              .card_grid = grids_->card_grid()});

  // The options in tallyo.ini ("vl_card2_" and the key), in the order they
  // are written; four check boxes start the same on every showing.
  const StudentOptionsPanel& panel = *options_panel_;
  constexpr bool kResetOnShow = true;
  KeepOptions({
      {panel.multiple_marks_box, "CheckBox2", "0"},
      {panel.multiple_marks_field, "Edit5", "2"},
      {panel.multiple_questions_field, "Edit6", "3"},
      {panel.blanks_box, "CheckBox1", "0"},
      {panel.double_zero_box, "CheckBox10", "0"},
      {panel.blank_questions_field, "Edit4", "5"},
      {panel.refresh_field, "Edit1", "1"},
      {selection_boxes().grade_list(), "HakCombo", "0"},
      {panel.front_blank_box, "CheckBox3", "1", kResetOnShow},
      {panel.ignore_written_box, "CheckBox6", "0", kResetOnShow},
      {panel.ignore_other_box, "CheckBox7", "0", kResetOnShow},
      {panel.class_change_box, "CheckBox4", "1", kResetOnShow},
  });
}

TFormVlCard2::~TFormVlCard2() = default;

void TFormVlCard2::FormShow() {
  ReadingScreen::FormShow();
  // Every showing starts with the panel hidden, leaving only its show button in the top row.
  options_panel_->SetShown(false);
}

void TFormVlCard2::TakeLayout() {
  layout_ = LoadForReading(CardKindId::kStudent);
  // The list takes its question and score counts from the layout just loaded.
  list_->Reset(StudentQuestionCount(layout_), StudentScoreCount(layout_));
}

void TFormVlCard2::ClearCards() {
  // The list's own reset notifies its observer, so nothing here touches the grids.
  list_->Reset();  // the grids follow
}

int TFormVlCard2::CardCount() const {
  return list_->Count();
}

bool TFormVlCard2::SaveCardsFile() {
  return SaveStudentAnswersFile(*list_, selection());
}

void TFormVlCard2::DeleteCardAt(int row) {
  AskDeleteStudentCard(*list_, row);
}

int TFormVlCard2::RefreshInterval() const {
  return options_panel_->RefreshInterval();
}

StudentReadingOptions TFormVlCard2::ReadingOptions() const {
  return options_panel_->ReadingOptions();
}

StudentCheckingOptions TFormVlCard2::CheckingOptions() const {
  return options_panel_->CheckingOptions();
}

ReadLoopSteps TFormVlCard2::SheetSteps() {
  ReadLoopSteps steps;
  // Read from the layout TakeLayout last loaded, so a layout must be taken before the loop starts.
  steps.column_count = layout_.Item(kCardColumnsItem);
  // The shared list pointer is captured by value, which keeps the list alive as long as the step
  // exists. The selection and layout are copies taken now, so every sheet in this loop is judged
  // against them.
  steps.decode_sheet = [this, list = list_, selection = selection(), layout = layout_] {
    // Read afresh for every card, before the first question lets the screen go.
    StudentReadingOptions reading = ReadingOptions();
    StudentCheckingOptions checking = CheckingOptions();
    // Gives 0 after an entered card and -1 when reading should stop; a refused card gives
    // RejectCard's value.
    return AcceptStudentCard(DriverSheetMarks(), *list, selection, reading, checking, layout);
  };
  return steps;
}

// A static registration ties the student card kind to a factory that builds this screen.
static const ScreenRegistration kStudentScreen(ScreenKindOf(CardKindId::kStudent),
                                               [] { return new TFormVlCard2; });

}  // namespace tallyo
