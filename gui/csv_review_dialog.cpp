/*
 * Shows a CsvReview in a maximised table dialog. CsvReviewModel keeps only the header texts and
 * reads cells, hints, colours and borders from the review on each request. It passes edits below
 * the header rows back to the review. The buttons load, delete at the current cell, save or close.
 * After a load or delete, Refresh reloads the model, redraws the header spans and sets column
 * widths. The first kReviewHeaderRows rows are read-only and shaded grey unless the review gives
 * them a colour.
 */
#include "gui/csv_review_dialog.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "core/csv_review.h"
#include "gui/korean_fonts.h"
#include "gui/qt_text.h"

namespace tallyo {

namespace {

QColor Rgb(uint32_t rgb) {
  // Splits a 0xRRGGBB value into channels: 0x00FF80 gives red 0, green 255 and blue 128.
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A role beyond Qt's own that carries the right-border flag from the model to the delegate.
constexpr int kRightBorderRole = Qt::UserRole + 1;
constexpr int kRowHeight = 22;

// The fuchsia line on the right of the columns that close a group.
class ReviewCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem look = option;
    // The current cell is shown in yellow rather than the selection colour.
    if (look.state & QStyle::State_Selected) {
      painter->fillRect(option.rect, QColor(Qt::yellow));
      // The selected state and brush are cleared so the base paint does not cover the yellow.
      look.state &= ~QStyle::State_Selected;
      look.backgroundBrush = QBrush();
    }
    QStyledItemDelegate::paint(painter, look, index);
    // The border is drawn after the cell, so the line sits on top along its right edge.
    if (index.data(kRightBorderRole).toBool()) {
      painter->save();
      painter->setPen(QColor(Qt::magenta));
      painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
      painter->restore();
    }
  }
};

}  // namespace

class CsvReviewModel : public QAbstractTableModel {
 public:
  explicit CsvReviewModel(CsvReview& review) : review_(review) {}

  void Reload() {
    beginResetModel();
    headers_.clear();
    for (const ReviewHeaderCell& cell : review_.HeaderCells()) {
      // Keyed by (row, column). Header cells missing from the review's list read back as an empty
      // QString from value.
      headers_[{cell.row, cell.column}] = FromCp949(cell.text);
    }
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : review_.RowCount();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : review_.ColumnCount();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const int row = index.row();
    const int column = index.column();
    const bool header = row < kReviewHeaderRows;
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        if (header) return headers_.value({row, column});
        // Body cells are read from the review on every call and never cached.
        return FromCp949(review_.Cell(row, column));
      case Qt::ToolTipRole: {
        QString hint = FromCp949(review_.Hint(row, column));
        // A header cell without a hint of its own shows its text as the tooltip.
        return hint.isEmpty() && header ? headers_.value({row, column}) : hint;
      }
      case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
      case Qt::BackgroundRole: {
        ReviewCellLook look = review_.Look(row, column);
        // A colour from the review takes precedence over the grey header shading.
        if (look.background) return QBrush(Rgb(*look.background));
        if (header) return QBrush(QColor(Qt::lightGray));
        return {};
      }
      case Qt::ForegroundRole: {
        ReviewCellLook look = review_.Look(row, column);
        if (look.text_colour) return QBrush(Rgb(*look.text_colour));
        return {};
      }
      case Qt::FontRole: {
        QFont font(KoreanFontFamily());
        // Header text is never bold; body cells follow the review's look.
        font.setBold(!header && review_.Look(row, column).bold);
        return font;
      }
      case kRightBorderRole:
        return review_.Look(row, column).right_border;
    }
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    // Header rows and other roles are refused, and false leaves the view's value as it was.
    if (role != Qt::EditRole || index.row() < kReviewHeaderRows) return false;
    review_.SetCell(index.row(), index.column(), ToCp949(value.toString()));
    // The whole row, columns 0 to the last, is announced as changed, not just the edited cell.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only cells below the header rows can be edited.
    if (index.row() >= kReviewHeaderRows) flags |= Qt::ItemIsEditable;
    return flags;
  }

 private:
  CsvReview& review_;
  QMap<QPair<int, int>, QString> headers_;
};

CsvReviewDialog::CsvReviewDialog(CsvReview& review, const Captions& captions, QWidget* parent)
    : QDialog(parent), review_(review), model_(new CsvReviewModel(review)) {
  setWindowTitle(captions.window);
  setWindowState(Qt::WindowMaximized);

  auto* buttons = new QHBoxLayout;
  // Each button is added to the row in order and is not auto-default, so Enter while editing the
  // grid presses none of them.
  auto button = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  load_button_ = button("LoadButton", captions.load_button);
  QPushButton* delete_button = button("DeleteButton", QStringLiteral(" 현재 선택한 줄 삭제"));
  QPushButton* save_button = button("SaveButton", QStringLiteral(" 저장"));
  QPushButton* close_button = button("CloseButton", QStringLiteral(" 닫기"));
  buttons->addStretch();
  connect(load_button_, &QPushButton::clicked, this, &CsvReviewDialog::LoadFile);
  connect(delete_button, &QPushButton::clicked, this, &CsvReviewDialog::DeleteSelected);
  connect(save_button, &QPushButton::clicked, this, &CsvReviewDialog::SaveFile);
  connect(close_button, &QPushButton::clicked, this, &QDialog::reject);

  file_panel_ = new QLabel;
  file_panel_->setObjectName(QStringLiteral("FilePanel"));

  grid_ = new QTableView;
  grid_->setObjectName(QStringLiteral("StringGrid1"));
  grid_->setAccessibleName(captions.window);
  model_->setParent(this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new ReviewCellDelegate(grid_));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->setWordWrap(false);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setTabKeyNavigation(true);
  // AllEditTriggers lets a click, a double-click or any key start an edit.
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  QFont font(KoreanFontFamily());
  font.setPointSize(captions.font_size);
  grid_->setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(file_panel_);
  layout->addWidget(grid_, 1);

  // The first Refresh shows whatever the review holds before any load.
  Refresh();
  load_button_->setFocus();
}

CsvReviewDialog::~CsvReviewDialog() = default;

void CsvReviewDialog::Refresh() {
  model_->Reload();
  // The old spans are cleared first, or spans from a previous file would stay on the grid.
  grid_->clearSpans();
  for (const ReviewHeaderCell& cell : review_.HeaderCells()) {
    // Only cells that span more than one row or column get a span.
    if (cell.row_span > 1 || cell.column_span > 1) {
      grid_->setSpan(cell.row, cell.column, cell.row_span, cell.column_span);
    }
  }
  // A loaded review supplies its own column widths; otherwise the columns fit their contents.
  if (review_.loaded()) {
    for (int column = 0; column < review_.ColumnCount(); ++column) {
      grid_->setColumnWidth(column, review_.ColumnWidth(column));
    }
    // The first row below the header, column 0, becomes current and is scrolled into sight.
    grid_->setCurrentIndex(model_->index(kReviewHeaderRows, 0));
    grid_->scrollTo(grid_->currentIndex());
  } else {
    grid_->resizeColumnsToContents();
  }
  file_panel_->setText(FromCp949(review_.PanelText()));
}

void CsvReviewDialog::LoadFile() {
  review_.Load();
  Refresh();
}

void CsvReviewDialog::DeleteSelected() {
  QModelIndex current = grid_->currentIndex();
  // With no current cell, nothing is deleted.
  if (!current.isValid()) return;
  review_.DeleteAt(current.row(), current.column());
  model_->Reload();
  Refresh();
  // This replaces the cell Refresh made current: the same row and column, or the last row when
  // that row no longer exists. With 10 rows and row 9 deleted, min(9, 8) gives row 8.
  grid_->setCurrentIndex(
      model_->index(std::min(current.row(), model_->rowCount() - 1), current.column()));
}

void CsvReviewDialog::SaveFile() {
  review_.Save();
}

}  // namespace tallyo
