#include "gui/reading_screen.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/card_kinds.h"
#include "core/messages.h"
#include "core/reading_layout.h"
#include "core/user_dialogs.h"
#include "gui/card_grid_model.h"
#include "gui/class_summary_grid.h"
#include "gui/count_panel.h"
#include "gui/fixed_columns_table_view.h"
#include "gui/paint_pacer.h"
#include "gui/qt_text.h"
#include "gui/selection_boxes.h"

namespace tallyo {
namespace {

// Holds the count and lays nothing out. A label with a new text asks its
// parent to lay out again: with the screen as the parent, the whole screen
// was laid out again for every card read. The holder passes that on only
// when the count's room changes.
class CountHolder : public QWidget {
 public:
  explicit CountHolder(QLabel* count) : count_(count) {
    count_->setParent(this);
    setSizePolicy(count_->sizePolicy());
    size_hint_ = count_->sizeHint();
    minimum_size_hint_ = count_->minimumSizeHint();
  }
  QSize sizeHint() const override { return size_hint_; }
  QSize minimumSizeHint() const override { return minimum_size_hint_; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) {
      const QSize size_hint = count_->sizeHint();
      const QSize minimum_size_hint = count_->minimumSizeHint();
      if (size_hint != size_hint_ || minimum_size_hint != minimum_size_hint_) {
        size_hint_ = size_hint;
        minimum_size_hint_ = minimum_size_hint;
        updateGeometry();
      }
      return true;
    }
    return QWidget::event(event);
  }
  void resizeEvent(QResizeEvent*) override { count_->setGeometry(rect()); }

 private:
  QLabel* count_;
  QSize size_hint_;
  QSize minimum_size_hint_;
};

// While a stack streams in, the window is painted at most this often. At
// 38400 baud a card comes every 40 ms or so: the rows of two cards are
// painted in one go, which halves what painting costs, and every card is in
// sight within 50 ms of being read.
constexpr int kReadingPaintIntervalMs = 45;

}  // namespace

ReadingScreen::ReadingScreen(CardKindId kind, const Controls& controls, QWidget* parent)
    : WorkingScreen(FromCp949(CardKindOf(kind).screen_caption), parent),
      kind_(CardKindOf(kind)),
      reader_(&DriverReader()),
      focus_read_after_reset_(controls.focus_read_after_reset) {
  setObjectName(QString::fromLatin1(kind_.screen_name));
  body_ = new QVBoxLayout(this);
  top_row_ = new QHBoxLayout;
  body_->addLayout(top_row_);
  selection_boxes_ = new SelectionBoxes(controls.subject_box);
  top_row_->addWidget(selection_boxes_);

  read_button_ = new QPushButton(QStringLiteral(" 카드 읽기"));
  read_button_->setObjectName(QStringLiteral("BitBtn1"));
  connect(read_button_, &QPushButton::clicked, this, &ReadingScreen::ReadCards);
  top_row_->addWidget(read_button_);

  save_button_ = new QToolButton;
  save_button_->setObjectName(QStringLiteral("BitBtn2"));
  save_button_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  save_button_->setToolTip(QStringLiteral("현재까지 읽은 카드 파일로 저장"));
  save_button_->setAccessibleName(save_button_->toolTip());
  connect(save_button_, &QToolButton::clicked, this, &ReadingScreen::SaveCards);
  top_row_->addWidget(save_button_);

  auto button = [this](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    top_row_->addWidget(b);
    return b;
  };
  if (!controls.delete_hint.isEmpty()) {
    delete_button_ = button("BitBtn5", QStringLiteral("줄 삭제"), controls.delete_hint);
    connect(delete_button_, &QPushButton::clicked, this, &ReadingScreen::DeleteCard);
  }
  reset_button_ = button("BitBtn4", controls.reset_caption,
                         QStringLiteral("화면에 표시된 카드를 모두 삭제 후 다시 읽기"));
  connect(reset_button_, &QPushButton::clicked, this, &ReadingScreen::AskReset);
  if (!controls.preview_hint.isEmpty()) {
    preview_button_ = button("BitBtn6", QStringLiteral("미리보기"), controls.preview_hint);
    has_preview_ = static_cast<bool>(controls.open_preview);
    preview_button_->setEnabled(has_preview_);
    if (controls.open_preview) {
      connect(preview_button_, &QPushButton::clicked, this,
              [this, open = controls.open_preview] { open(this); });
    }
  }

  total_panel_ = new CountPanel;
  total_panel_->setObjectName(QStringLiteral("TotPanel"));

  // Shown while the reader keeps the loop waiting.
  wait_bar_ = new QFrame;
  wait_bar_->setObjectName(QStringLiteral("WaitBar"));
  wait_bar_->setStyleSheet(QStringLiteral("#WaitBar { background: #FFF3B0; }"));
  auto* wait_layout = new QHBoxLayout(wait_bar_);
  auto* wait_text = new QLabel(QStringLiteral("리더의 응답을 기다리는 중입니다"));
  wait_text->setObjectName(QStringLiteral("WaitText"));
  auto* stop_button = new QPushButton(QStringLiteral("읽기 멈춤"));
  stop_button->setObjectName(QStringLiteral("StopWaitButton"));
  stop_button->setAccessibleName(stop_button->text());
  stop_button->setToolTip(QStringLiteral("리더를 더 기다리지 않고 카드 읽기를 멈춥니다"));
  connect(stop_button, &QPushButton::clicked, this, &ReadingScreen::StopWaiting);
  wait_layout->addWidget(wait_text);
  wait_layout->addWidget(stop_button);
  wait_layout->addStretch();
  body_->addWidget(wait_bar_);
  wait_bar_->hide();

  QLineEdit* last_box = selection_boxes_->subject_box() != nullptr
                            ? selection_boxes_->subject_box()
                            : selection_boxes_->department_box();
  setTabOrder(last_box, read_button_);
}

void ReadingScreen::PlaceParts(const Parts& parts) {
  for (QWidget* widget : parts.top_row) top_row_->addWidget(widget);
  top_row_->addStretch();

  auto* total = new QVBoxLayout;
  auto* total_title = new QLabel(QStringLiteral("총매수"));
  total_title->setAlignment(Qt::AlignCenter);
  total_title->setFrameShape(QFrame::Panel);
  total_title->setFrameShadow(QFrame::Raised);
  total_panel_->setAlignment(Qt::AlignCenter);
  total_panel_->setFrameShape(QFrame::Panel);
  total_panel_->setFrameShadow(QFrame::Sunken);
  // It changes with every card: painting its own background spares the
  // screen behind it a repaint each time.
  total_panel_->setAutoFillBackground(true);
  auto* total_holder = new CountHolder(total_panel_);
  total_holder->setMinimumWidth(60);
  total->addWidget(total_title);
  total->addWidget(total_holder);
  top_row_->addLayout(total);
  top_row_->addWidget(parts.beside_total, 1);
  class_summary_ = qobject_cast<ClassSummaryGrid*>(parts.beside_total);

  card_grid_ = parts.card_grid;
  if (parts.under_top_row != nullptr) body_->addWidget(parts.under_top_row);
  body_->addWidget(card_grid_, 1);
}

void ReadingScreen::KeepOptions(std::vector<IniOption> table) {
  options_.SetTable(kind_.options_key_prefix, std::move(table));
}

void ReadingScreen::FormShow() {
  options_.Load();
  TakeLayout();
  card_config_shortfall_.clear();
  for (const CardKind& kind : kCardKinds) {
    if (objectName() == QLatin1String(kind.screen_name)) {
      card_config_shortfall_ = CardConfigShortfall(kind.id);
    }
  }
  ResetScreen();
  if (!card_config_shortfall_.empty()) ShowWarning(card_config_shortfall_);
}

void ReadingScreen::FormClose() {
  if (CardCount() > 0 && AskQuestion(ToCp949(QStringLiteral("현재 읽은 카드를 저장할까요?")),
                                     ToCp949(QStringLiteral("저장 확인")))) {
    SaveCardsFile();
  }
  options_.Save();
}

void ReadingScreen::ResetScreen() {
  ClearCards();
  selection_ = {};
  if (!selection_boxes_->Reset()) read_button_->setFocus();  // no box left to fill
  total_panel_->clear();
  SetReadCaption(QStringLiteral(" 카드 읽기"));
  if (focus_read_after_reset_) read_button_->setFocus();
}

void ReadingScreen::SetReadCaption(const QString& caption) {
  // Set for every card read; a name set again is announced again.
  if (caption == read_button_->text()) return;
  read_button_->setText(caption);
  read_button_->setAccessibleName(caption.trimmed());
}

void ReadingScreen::SetButtonsEnabled(bool enabled) {
  for (QWidget* button :
       {static_cast<QWidget*>(read_button_), static_cast<QWidget*>(save_button_),
        static_cast<QWidget*>(reset_button_), static_cast<QWidget*>(delete_button_)}) {
    if (button != nullptr) button->setEnabled(enabled);
  }
  // The review of saved files only where the screen has one.
  if (preview_button_ != nullptr && has_preview_) preview_button_->setEnabled(enabled);
}

void ReadingScreen::ReadCards() {
  if (IsReadLoopRunning()) return;
  // The layout or the reader settings taken from a damaged CARD.CFG.
  if (!card_config_shortfall_.empty()) {
    ShowWarning(card_config_shortfall_);
    return;
  }
  std::optional<CardSelection> chosen = selection_boxes_->Take();
  if (!chosen || !CheckSelection(*chosen)) return;
  selection_ = *chosen;

  // No second loop and no change of the list may start while this one lets
  // window messages run.
  SetButtonsEnabled(false);
  card_grid_->setCurrentIndex(card_grid_->model()->index(
      std::max(card_grid_->currentIndex().row(), 0), card_grid_->fixedColumnCount()));
  Dialogs().ProcessPendingEvents();

  entered_in_loop_ = 0;
  refresh_interval_ = std::max(RefreshInterval(), 1);
  // The loop keeps what it works on, so the screen may go away inside it.
  QPointer<ReadingScreen> alive(this);
  ReadLoopSteps steps = SheetSteps();
  steps.decode_sheet = [alive, accept = std::move(steps.decode_sheet)] {
    if (!alive) return -1;
    int result = accept();
    return alive ? result : -1;  // closed while a question was open: no further sheet
  };
  steps.refresh_now = [this, alive] { return alive && entered_in_loop_ % refresh_interval_ == 0; };
  steps.show_waiting = [this, alive](bool waiting) {
    if (alive) ShowWaiting(waiting);
  };
  PaintPacer pacer(window(), kReadingPaintIntervalMs);
  paint_pacer_ = &pacer;
  // While paints are paced, cards reach the grids right before they are
  // painted: their parts take in new rows, class counts and the scroll once
  // a paint rather than once a card.
  CardGridModel* card_model = CardModel();
  if (card_model != nullptr) card_model->HoldNewRows(true);
  if (class_summary_ != nullptr) class_summary_->HoldChanges(true);
  pacer.SetBeforePaint([this, alive] {
    if (alive) ShowHeldCards();
  });
  steps.paint_held = [&pacer] { return pacer.IsHolding(); };
  SheetReader* reader = reader_;
  bool ran = RunReadLoop(steps, *reader);
  if (!alive) return;
  paint_pacer_ = nullptr;
  if (card_model != nullptr) card_model->HoldNewRows(false);
  if (class_summary_ != nullptr) class_summary_->HoldChanges(false);
  ShowHeldCards();
  ShowWaiting(false);
  SetButtonsEnabled(true);
  if (ran) card_grid_->scrollToBottom();  // a reader that did not open leaves the grid alone
}

void ReadingScreen::ShowWaiting(bool waiting) {
  wait_bar_->setVisible(waiting);
}

void ReadingScreen::StopWaiting() {
  StopReaderWait();
}

void ReadingScreen::SaveCards() {
  if (CardCount() > 0 && SaveCardsFile()) ResetScreen();
}

void ReadingScreen::AskReset() {
  if (Dialogs().AskYesNo(
          ToCp949(QStringLiteral("화면에 표시된 모든 카드를 삭제합니다\n\n정말 삭제할까요?")),
          ToCp949(QStringLiteral("확인")), MessageIcon::kWarning)) {
    ResetScreen();
  }
}

void ReadingScreen::DeleteCard() {
  DeleteCardAt(card_grid_->currentIndex().row() + 1);
}

CardGridModel* ReadingScreen::CardModel() const {
  return qobject_cast<CardGridModel*>(card_grid_->model());
}

void ReadingScreen::ShowHeldCards() {
  if (CardGridModel* card_model = CardModel()) card_model->ShowHeldRows();
  if (class_summary_ != nullptr) class_summary_->ShowHeldChanges();
  if (held_count_ >= 0) total_panel_->setText(QString::number(held_count_));
  held_count_ = -1;
  if (held_scroll_row_ < 0) return;
  card_grid_->ScrollToRow(held_scroll_row_);
  held_scroll_row_ = -1;
}

void ReadingScreen::CardEntered(int row, int count) {
  ++entered_in_loop_;
  if (row % refresh_interval_ == 0) held_scroll_row_ = row - 1;
  held_count_ = count;
  // A card whose paint will be held reaches the screen, with the count and
  // the scroll, with that paint.
  if (paint_pacer_ != nullptr && paint_pacer_->WouldHold()) {
    paint_pacer_->HoldPaint();
  } else {
    ShowHeldCards();
  }
  // The count shows at once even between refreshes; at a refresh it is
  // painted with the grids, in one go.
  if (entered_in_loop_ % refresh_interval_ != 0) {
    if (paint_pacer_ != nullptr) {
      paint_pacer_->PaintNow();
    } else {
      total_panel_->repaint();
    }
  }
  SetReadCaption(QStringLiteral(" 계속 읽기"));
  if (count == 1) selection_boxes_->Lock();
}

}  // namespace tallyo
