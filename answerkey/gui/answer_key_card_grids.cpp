/*
 * Builds both grids' models and views, sizes the detail grid to a fixed height and registers
 * itself as the list's observer. From then on, a reset or an appended card refreshes both models.
 * The views are raw pointers deleted in the destructor body, which runs before the unique_ptr
 * models are destroyed, so no view is left over a model that is gone.
 */
#include "answerkey/gui/answer_key_card_grids.h"

#include <QFont>
#include <QHeaderView>
#include <QScrollBar>

#include "answerkey/gui/answer_key_card_grid_model.h"
#include "answerkey/gui/answer_key_detail_model.h"
#include "gui/card_grid_view.h"
#include "gui/grid_look.h"

namespace tallyo {
namespace {

constexpr int kFixedCardColumns = 6;
constexpr int kRowHeight = 22;

}  // namespace

AnswerKeyCardGrids::AnswerKeyCardGrids(AnswerKeyCardList& list,
                                       std::function<void(int row)> card_entered)
    : list_(list),
      card_entered_(std::move(card_entered)),
      card_model_(std::make_unique<AnswerKeyCardGridModel>(list)),
      detail_model_(std::make_unique<AnswerKeyDetailModel>(list)),
      card_grid_(new CardGridView(kFixedCardColumns, QStringLiteral("정답카드 목록"), 11)),
      detail_grid_(new FixedColumnsTableView(1)) {
  card_grid_->setModel(card_model_.get());

  detail_grid_->setObjectName(QStringLiteral("AdvGrid2"));
  detail_grid_->setAccessibleName(QStringLiteral("마지막 정답카드"));
  SetGridLook(*detail_grid_, kRowHeight);
  detail_grid_->setFont(QFont(QStringLiteral("굴림"), 11));
  detail_grid_->setModel(detail_model_.get());
  // Widths are set after the model, once the columns exist.
  for (int column = 0; column < detail_model_->columnCount(); ++column) {
    detail_grid_->setColumnWidth(column, AnswerKeyDetailModel::ColumnWidth(column));
  }
  // The heading row and the four detail rows, with room for the scroll bar.
  detail_grid_->setFixedHeight(detail_grid_->horizontalHeader()->sizeHint().height() +
                               (kAnswerKeyDetailRows - 1) * kRowHeight +
                               2 * detail_grid_->frameWidth() +
                               detail_grid_->horizontalScrollBar()->sizeHint().height());

  // Registered last, once both models exist, so a notice never reaches a half-built object.
  list_.SetObserver(this);
}

AnswerKeyCardGrids::~AnswerKeyCardGrids() {
  // Unregistered first, so the list cannot call back while the grids are being taken apart.
  list_.SetObserver(nullptr);
  // The views go before the models they show.
  delete card_grid_;
  delete detail_grid_;
}

void AnswerKeyCardGrids::ShowFirstQuestion() {
  // With no current cell the row is -1 and is clamped to 0; column kFixedCardColumns is the first
  // after the fixed ones.
  const QModelIndex card_cell =
      card_model_->index(std::max(card_grid_->currentIndex().row(), 0), kFixedCardColumns);
  card_grid_->setCurrentIndex(card_cell);
  // Detail column 0 is the heading column, so column 1 is question 1.
  const QModelIndex detail_cell = detail_model_->index(0, 1);
  detail_grid_->setCurrentIndex(detail_cell);
  detail_grid_->scrollTo(detail_cell);
}

void AnswerKeyCardGrids::CardsReset() {
  card_model_->CardsReset();
  // The shape is applied after the model reset, so the widths fit the columns the reset leaves.
  card_grid_->ApplyShape(&AnswerKeyCardGridModel::ColumnWidth);
  detail_model_->DetailsChanged();
}

void AnswerKeyCardGrids::CardAppended(int row) {
  card_model_->CardAppended(row);
  detail_model_->DetailsChanged();
  // The callback runs last, after both models already show the new card.
  card_entered_(row);
}

}  // namespace tallyo
