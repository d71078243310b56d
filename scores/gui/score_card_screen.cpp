/*
 * Builds the score card reading screen on ReadingScreen and fills in its hooks. TakeLayout loads
 * the layout, and its students per card resize the shared list. The read loop decodes each sheet
 * into that list, rows are deleted after a question, and saving writes the list with the selection
 * and the chosen score kind. The list's grids observe it and report each entered card back through
 * CardEntered. A static registration makes the screen available for the score card kind.
 */
#include "scores/gui/score_card_screen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "app/screen_registry.h"
#include "core/card_kinds.h"
#include "core/messages.h"
#include "core/reading_layout.h"
#include "core/sheet_marks.h"
#include "gui/qt_text.h"
#include "gui/selection_boxes.h"
#include "scores/gui/score_card_grids.h"
#include "scores/gui/student_scores_review_screen.h"
#include "scores/score_card_decoder.h"
#include "scores/score_card_reading.h"
#include "scores/score_kinds.h"
#include "scores/student_scores_file.h"

namespace tallyo {

TFormVlCard3::TFormVlCard3(QWidget* parent)
    : ReadingScreen(CardKindId::kScore,
                    {.subject_box = true,
                     .delete_hint = QStringLiteral("삭제할 카드 줄을 미리 클릭 후 [줄 삭제]"),
                     .preview_hint = QStringLiteral("파일로 저장한 학생점수.csv 파일 미리보기"),
                     .reset_caption = QStringLiteral("초기화"),
                     .focus_read_after_reset = false,
                     .open_preview =
                         [](QWidget* parent) {
                           // The review dialog runs modally on the stack and is destroyed when
                           // exec returns.
                           TFormVlVelmorEdit2 review(parent);
                           review.exec();
                         }},
                    parent),
      list_(std::make_shared<ScoreCardList>(0)),
      score_kind_box_(new QGroupBox),
      score_kinds_(new QButtonGroup(this)),
      grids_(std::make_unique<ScoreCardGrids>(
          *list_, [this](int row) { CardEntered(row, list_->Count()); })) {
  // The kind of score: four items in four columns, the first chosen; it only
  // matters when the file is saved, so it stays free while cards are read.
  score_kind_box_->setObjectName(QStringLiteral("RadioGroup1"));
  score_kind_box_->setAccessibleName(QStringLiteral("점수 종류"));
  auto* kinds_row = new QHBoxLayout(score_kind_box_);
  for (int kind = 0; kind < kScoreKindCount; ++kind) {
    auto* item = new QRadioButton(FromCp949(kScoreKindTexts[kind]));
    score_kinds_->addButton(item, kind);
    kinds_row->addWidget(item);
  }
  score_kinds_->button(0)->setChecked(true);

  PlaceParts({.top_row = {},
              .beside_total = grids_->summary_grid(),
              .under_top_row = score_kind_box_,
              .card_grid = grids_->card_grid()});
  KeepOptions({{selection_boxes().grade_list(), "HakCombo", "0"}});
}

TFormVlCard3::~TFormVlCard3() = default;

int TFormVlCard3::ScoreKind() const {
  // checkedId is -1 when no item is checked; that case counts as kind 0.
  return std::max(score_kinds_->checkedId(), 0);
}

void TFormVlCard3::TakeLayout() {
  layout_ = LoadForReading(CardKindId::kScore);
  // Resizing the list to the layout's students per card also empties it and resets the grids'
  // columns.
  list_->Reset(ScoreStudentsPerCard(layout_));
}

void TFormVlCard3::ClearCards() {
  list_->Reset();  // the grids follow
}

int TFormVlCard3::CardCount() const {
  return list_->Count();
}

bool TFormVlCard3::SaveCardsFile() {
  return SaveScoresFile(*list_, selection(), ScoreKind());
}

void TFormVlCard3::DeleteCardAt(int row) {
  DeleteScoreCard(*list_, row);
}

// A layout without students on a card has no score to read.
bool TFormVlCard3::CheckSelection(const CardSelection& /*selection*/) {
  if (list_->StudentsPerCard() > 0) return true;
  ShowNotice(ToCp949(
      QStringLiteral("점수카드 설정의 [점수] 카드당 학생수가 0 이라 읽을 점수가 없습니다\n\n"
                     "카드 설정에서 카드당 학생수를 입력한 후 이 화면을 다시 여세요")));
  return false;
}

ReadLoopSteps TFormVlCard3::SheetSteps() {
  ReadLoopSteps steps;
  steps.column_count = layout_.Item(kCardColumnsItem);
  // The lambda copies the shared list pointer, the selection and the layout. A running read loop
  // therefore keeps its data even if the screen is deleted, and later changes to the selection do
  // not reach it.
  steps.decode_sheet = [list = list_, selection = selection(), layout = layout_] {
    return DecodeScoreCard(DriverSheetMarks(), layout, selection, *list);
  };
  return steps;
}

// The factory makes a new screen each time the score card kind is asked for.
static const ScreenRegistration kScoreScreen(ScreenKindOf(CardKindId::kScore),
                                             [] { return new TFormVlCard3; });

}  // namespace tallyo
