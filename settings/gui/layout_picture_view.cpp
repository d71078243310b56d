/*
 * Draws the layout picture. Refresh copies this card kind's setting values into a LayoutRecord,
 * asks LayoutPictureOf for the fields, and sizes the grid from the card width and the reader's
 * line count. paintEvent draws the grid, then the fields, then dots wherever the mark query
 * reports a mark. HighlightItem maps the edited item to the field whose four items contain it, and
 * repaints only when that field changes. Refresh runs again every time the view is shown.
 */
#include "settings/gui/layout_picture_view.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "gui/qt_text.h"
#include "settings/reader_test.h"

namespace tallyo {
namespace {

// Columns shown when the layout gives no card width yet.
constexpr int kColumnsWithoutCardWidth = 45;
// The reader's buffer: columns beyond it are never read.
constexpr int kMostColumns = 140;
// A field's four items (start column, start line, Skip칼럼, Skip라인) follow
// its first item; their rows highlight the field too.
constexpr int kItemsOfAField = 4;

QColor FieldColour(size_t index) {
  // Hues far apart for neighbouring fields.
  int hue = static_cast<int>((index * 137) % 360);
  return QColor::fromHsv(hue, 160, 230);
}

}  // namespace

LayoutPictureView::LayoutPictureView(const SettingsModel& settings, const CardKind& kind,
                                     QWidget* parent)
    : QWidget(parent), settings_(settings), kind_(kind) {
  setObjectName(QStringLiteral("LayoutPicture%1").arg(KindIndex(kind.id) + 2));
  setAccessibleName(QStringLiteral("%1 배치도").arg(FromCp949(kind.name)));
  setMinimumSize(240, 200);
  Refresh();
}

void LayoutPictureView::Refresh() {
  LayoutRecord layout;
  const std::vector<int>& copy = settings_.Copy(kind_.id);
  // Only as many values are copied as both the copy and the record hold, each cut to a byte; the
  // rest of the record stays as constructed.
  for (size_t i = 0; i < copy.size() && i < layout.bytes.size(); ++i) {
    layout.bytes[i] = static_cast<uint8_t>(copy[i]);
  }
  fields_ = LayoutPictureOf(kind_.id, layout);
  int card_columns = layout.Item(kCardColumnsItem);
  // A card width of 0 means no width yet and gives 45 columns; any width is held to 1..140, so 200
  // becomes 140.
  columns_ =
      std::clamp(card_columns == 0 ? kColumnsWithoutCardWidth : card_columns, 1, kMostColumns);
  // The line count follows the first reader selector, so a change of reader type changes the grid
  // height.
  lines_ = ReaderTestLines(settings_.ReaderSelector(0));
  // The kept item is searched again because the new layout may move or renumber the fields.
  HighlightItem(highlighted_item_);
  update();
}

void LayoutPictureView::HighlightItem(LayoutItem item) {
  highlighted_item_ = item;
  int found = -1;
  for (size_t i = 0; i < fields_.size(); ++i) {
    int first = fields_[i].first_item.number;
    // When several fields' four-item ranges hold the item, the one with the highest first item
    // wins: with first items 10 and 12, item 13 picks 12.
    if (first <= item.number && item.number < first + kItemsOfAField &&
        (found < 0 || first > fields_[static_cast<size_t>(found)].first_item.number)) {
      found = static_cast<int>(i);
    }
  }
  if (found != highlighted_) {
    highlighted_ = found;
    update();
  }
}

void LayoutPictureView::SetMarks(MarkQuery marks) {
  marks_ = std::move(marks);
  update();
}

bool LayoutPictureView::ShowsMarkAt(int column, int line) const {
  // A missing query, or a cell off the grid, shows no mark without the query being asked.
  return marks_ && column >= 1 && column <= columns_ && line >= 1 && line <= lines_ &&
         marks_(column, line);
}

void LayoutPictureView::showEvent(QShowEvent* event) {
  // The reader type may have changed on the reader tab meanwhile.
  Refresh();
  QWidget::showEvent(event);
}

void LayoutPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  // Dividing width() - 1 keeps the last grid line inside the widget: 421 pixels and 42 columns
  // give cells 10 wide.
  const double cell_width = static_cast<double>(width() - 1) / columns_;
  const double cell_height = static_cast<double>(height() - 1) / lines_;
  // Column 1 at the left, line 1 at the bottom, as the reader test grid shows them.
  auto cell_rect = [&](const PictureCell& cell) {
    return QRectF((cell.column - 1) * cell_width, (lines_ - cell.line) * cell_height, cell_width,
                  cell_height);
  };
  auto on_grid = [&](const PictureCell& cell) {
    return cell.column >= 1 && cell.column <= columns_ && cell.line >= 1 && cell.line <= lines_;
  };

  painter.setPen(QPen(QColor(220, 220, 220), 0));
  for (int c = 0; c <= columns_; ++c) {
    painter.drawLine(QPointF(c * cell_width, 0), QPointF(c * cell_width, lines_ * cell_height));
  }
  for (int l = 0; l <= lines_; ++l) {
    painter.drawLine(QPointF(0, l * cell_height), QPointF(columns_ * cell_width, l * cell_height));
  }

  QFont font = painter.font();
  font.setPixelSize(std::max(8, static_cast<int>(cell_height * 0.8)));
  painter.setFont(font);
  for (size_t i = 0; i < fields_.size(); ++i) {
    const PictureField& field = fields_[i];
    bool highlighted = static_cast<int>(i) == highlighted_;
    QColor colour = FieldColour(i);
    colour.setAlpha(highlighted ? 255 : 150);
    QRectF bounds;
    for (const PictureCell& cell : field.cells) {
      // Cells off the grid are skipped, and a field with no cell on the grid gets no outline or
      // label.
      if (!on_grid(cell)) continue;
      QRectF r = cell_rect(cell);
      painter.fillRect(r, colour);
      // The bounds grow to the smallest rectangle covering all drawn cells, and the outline and
      // label use it.
      bounds = bounds.isNull() ? r : bounds.united(r);
    }
    if (bounds.isNull()) continue;
    painter.setPen(QPen(highlighted ? Qt::red : colour.darker(160), highlighted ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds);
    painter.setPen(Qt::black);
    QString label = FromCp949(field.label);
    // The label is cut with an ellipsis at the bounds' width, at least one pixel.
    painter.drawText(bounds.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     painter.fontMetrics().elidedText(
                         label, Qt::ElideRight, std::max(1, static_cast<int>(bounds.width()))));
  }

  // Over the fields, so a mark outside every field stands out on the bare grid.
  if (!marks_) return;
  // The dots stay at least 1.5 pixels in radius on tiny cells.
  const double radius = std::max(1.5, std::min(cell_width, cell_height) * 0.3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int column = 1; column <= columns_; ++column) {
    for (int line = 1; line <= lines_; ++line) {
      if (!ShowsMarkAt(column, line)) continue;
      painter.drawEllipse(cell_rect(PictureCell{column, line}).center(), radius, radius);
    }
  }
}

}  // namespace tallyo
