/*
 * Fits the answer-key screen into the reading-screen skeleton. The constructor makes the card list
 * and its grids, and the overrides give the skeleton the layout, the card count, the selection
 * check, the save and the step that decodes each sheet. TakeLayout has to run before reading,
 * since it loads the layout that SheetSteps copies and resets the list to the layout's written
 * item count.
 */
#include "answerkey/gui/answer_key_card_screen.h"

#include <QComboBox>
#include <QLineEdit>

#include "answerkey/answer_key_card_decoder.h"
#include "answerkey/answer_key_file.h"
#include "answerkey/answer_key_layout.h"
#include "answerkey/answer_key_selection.h"
#include "answerkey/gui/answer_key_card_grids.h"
#include "app/screen_registry.h"
#include "core/card_kinds.h"
#include "core/reading_layout.h"
#include "gui/fixed_columns_table_view.h"
#include "gui/selection_boxes.h"

namespace tallyo {

// The list starts with zero written items until TakeLayout; grids_ is built after list_ so that it
// can observe it, and each appended card's row goes on to CardEntered with the current count.
TFormVlCard1::TFormVlCard1(QWidget* parent)
    : ReadingScreen(CardKindId::kAnswerKey,
                    {.subject_box = false,
                     .delete_hint = {},
                     .preview_hint = {},
                     .reset_caption = QStringLiteral(" 초기화"),
                     .focus_read_after_reset = true,
                     .open_preview = {}},
                    parent),
      list_(std::make_shared<AnswerKeyCardList>(0)),
      grids_(std::make_unique<AnswerKeyCardGrids>(
          *list_, [this](int row) { CardEntered(row, list_->Count()); })) {
  // The detail grid goes beside the total and the card grid takes the main area.
  PlaceParts({.top_row = {},
              .beside_total = grids_->detail_grid(),
              .under_top_row = nullptr,
              .card_grid = grids_->card_grid()});
  // The grade in tallyo.ini ("vl_card1_" and the key).
  KeepOptions({{selection_boxes().grade_list(), "HakCombo", "0"}});
}

TFormVlCard1::~TFormVlCard1() = default;

void TFormVlCard1::TakeLayout() {
  layout_ = LoadForReading(CardKindId::kAnswerKey);
  // The reset gives the list as many written items as the layout holds; the grids redraw through
  // the observer.
  list_->Reset(AnswerKeyWrittenItemCount(layout_));
}

void TFormVlCard1::ClearCards() {
  list_->Reset();  // the grids follow
}

int TFormVlCard1::CardCount() const {
  return list_->Count();
}

bool TFormVlCard1::SaveCardsFile() {
  return SaveAnswerKeyFile(*list_, selection());
}

bool TFormVlCard1::CheckSelection(const CardSelection& selection) {
  if (CheckAnswerKeySelection(selection)) return true;
  // Only the department is checked, so focus goes to its box.
  selection_boxes().department_box()->setFocus();
  return false;
}

ReadLoopSteps TFormVlCard1::SheetSteps() {
  // The first question is brought into sight before the first sheet is read.
  grids_->ShowFirstQuestion();
  ReadLoopSteps steps;
  steps.column_count = layout_.Item(kCardColumnsItem);
  // The lambda holds its own copies of the shared list pointer, the selection and the layout.
  // Later changes on the screen therefore do not reach a running loop, and the list outlives a
  // screen destroyed during it.
  steps.decode_sheet = [list = list_, selection = selection(), layout = layout_] {
    return DecodeAnswerKeyCard(DriverSheetMarks(), *list, selection, layout);
  };
  return steps;
}

// Registered at static initialisation; each call of the factory makes a new screen.
static const ScreenRegistration kAnswerKeyScreen(ScreenKindOf(CardKindId::kAnswerKey),
                                                 [] { return new TFormVlCard1; });

}  // namespace tallyo
