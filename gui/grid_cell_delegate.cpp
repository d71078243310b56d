#include "gui/grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace tallyo {
namespace {

// Distinct texts are few (digits, classes, counts); the bound only keeps a
// pathological list from growing the cache without end.
constexpr size_t kMaxLaidOutTexts = 4096;
constexpr int kMaxFonts = 32;

}  // namespace

size_t GridCellDelegate::TextKeyHash::operator()(const TextKey& key) const {
  return qHashMulti(0, key.text, key.font, key.width, key.height, key.alignment, key.direction);
}

int GridCellDelegate::FontIndex(const QFont& font) const {
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i] == font) return static_cast<int>(i);
  }
  if (fonts_.size() >= kMaxFonts) {
    fonts_.clear();
    texts_.clear();
  }
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size() - 1);
}

// Lays the text out as the style does for an item view cell: one line per
// line of text within the cell less its text margins, the lines aligned in
// the cell as the cell asks.
const GridCellDelegate::LaidOutText& GridCellDelegate::Laid(const QStyleOptionViewItem& cell,
                                                            const QString& text) const {
  Qt::Alignment alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
  TextKey key{text,
              FontIndex(cell.font),
              cell.rect.width(),
              cell.rect.height(),
              static_cast<int>(alignment),
              static_cast<int>(cell.direction)};
  auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  if (texts_.size() >= kMaxLaidOutTexts) texts_.clear();

  const QWidget* widget = cell.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  QRect text_rect = QRect(QPoint(0, 0), cell.rect.size()).adjusted(margin, 0, -margin, 0);

  LaidOutText laid;
  laid.layout = std::make_unique<QTextLayout>(text, cell.font);
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  option.setTextDirection(cell.direction);
  option.setAlignment(alignment);
  laid.layout->setTextOption(option);
  laid.layout->setCacheEnabled(true);  // keep the shaped glyphs for each draw
  laid.layout->beginLayout();
  qreal height = 0;
  for (QTextLine line = laid.layout->createLine(); line.isValid();
       line = laid.layout->createLine()) {
    line.setLineWidth(text_rect.width());
    line.setPosition(QPointF(0, height));
    height += line.height();
    laid.fits = laid.fits && line.naturalTextWidth() <= text_rect.width();
  }
  laid.layout->endLayout();
  QRect aligned =
      QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment & Qt::AlignVertical_Mask,
                          laid.layout->boundingRect().size().toSize(), text_rect);
  laid.fits = laid.fits && aligned.top() >= 0;
  laid.position = QPointF(text_rect.x(), aligned.top());
  return texts_.emplace(std::move(key), std::move(laid)).first->second;
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  constexpr auto kStyled = QStyle::State_Editing | QStyle::State_Selected | QStyle::State_HasFocus;
  constexpr auto kPlainFeatures = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
  if ((cell.features & ~kPlainFeatures) || (cell.state & kStyled)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const LaidOutText* laid = cell.text.isEmpty() ? nullptr : &Laid(cell, cell.text);
  bool wraps = cell.features & QStyleOptionViewItem::WrapText;
  if (laid != nullptr && !laid->fits && (wraps || cell.textElideMode != Qt::ElideNone)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  // A plain cell (not selected, focused or alternate) is its background
  // brush under its text, so the style's clipping and sub-rectangles are
  // not needed for it.
  if (cell.backgroundBrush.style() != Qt::NoBrush)
    painter->fillRect(cell.rect, cell.backgroundBrush);
  if (laid == nullptr) return;

  QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                               : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                     : QPalette::Inactive;
  QPen pen = painter->pen();
  painter->setPen(cell.palette.color(group, QPalette::Text));
  if (laid->fits) {
    laid->layout->draw(painter, cell.rect.topLeft() + laid->position);
  } else {
    painter->save();
    painter->setClipRect(cell.rect);
    laid->layout->draw(painter, cell.rect.topLeft() + laid->position);
    painter->restore();
  }
  painter->setPen(pen);
}

}  // namespace tallyo
