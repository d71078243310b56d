#include "gui/grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include "gui/grid_cell_look.h"

namespace tallyo {
namespace {

// Distinct texts are few (digits, classes, counts); the bound only keeps a
// pathological list from growing the cache without end.
constexpr size_t kMaxLaidOutTexts = 4096;
constexpr int kMaxFonts = 32;

constexpr auto kStyled = QStyle::State_Editing | QStyle::State_Selected | QStyle::State_HasFocus;
constexpr auto kPlainFeatures = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;

QPalette::ColorGroup TextGroup(QStyle::State state) {
  return !(state & QStyle::State_Enabled) ? QPalette::Disabled
         : (state & QStyle::State_Active) ? QPalette::Normal
                                          : QPalette::Inactive;
}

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
    resolved_fonts_.clear();
    number_glyphs_.clear();
    texts_.clear();
  }
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size() - 1);
}

// Models give their cells' fonts as copies of a few fonts they keep, and the
// view's font is one font too, so telling them apart is mostly telling copies
// apart; resolving the one against the other makes a new font every time.
int GridCellDelegate::ResolvedFontIndex(const QFont& asked, const QFont& base) const {
  for (const ResolvedFont& known : resolved_fonts_) {
    if (known.asked.isCopyOf(asked) && known.base.isCopyOf(base)) return known.index;
  }
  for (const ResolvedFont& known : resolved_fonts_) {
    if (known.asked.resolveMask() == asked.resolveMask() && known.asked == asked &&
        known.base.resolveMask() == base.resolveMask() && known.base == base)
      return known.index;
  }
  if (resolved_fonts_.size() >= kMaxFonts) resolved_fonts_.clear();
  const int index = FontIndex(asked.resolve(base));
  resolved_fonts_.push_back({asked, base, index});
  return index;
}

// Lays the text out as the style does for an item view cell: one line per
// line of text within the cell less its text margins, the lines aligned in
// the cell as the cell asks.
const GridCellDelegate::LaidOutText& GridCellDelegate::Laid(const QStyleOptionViewItem& option,
                                                            const Cell& cell) const {
  Qt::Alignment alignment = QStyle::visualAlignment(option.direction, cell.alignment);
  TextKey key{cell.text,
              cell.font,
              option.rect.width(),
              option.rect.height(),
              static_cast<int>(alignment),
              static_cast<int>(option.direction)};
  auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  std::optional<LaidOutText> number = LaidAsNumber(option, cell);
  if (texts_.size() >= kMaxLaidOutTexts) texts_.clear();
  if (number) return texts_.emplace(std::move(key), std::move(*number)).first->second;

  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  QRect text_rect = QRect(QPoint(0, 0), option.rect.size()).adjusted(margin, 0, -margin, 0);

  LaidOutText laid;
  QTextLayout layout(cell.text, fonts_[cell.font]);
  QTextOption text_option;
  text_option.setWrapMode(QTextOption::ManualWrap);
  text_option.setTextDirection(option.direction);
  text_option.setAlignment(alignment);
  layout.setTextOption(text_option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(text_rect.width());
    line.setPosition(QPointF(0, height));
    height += line.height();
    laid.fits = laid.fits && line.naturalTextWidth() <= text_rect.width();
  }
  layout.endLayout();
  laid.glyphs = layout.glyphRuns();
  QRect aligned =
      QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.alignment & Qt::AlignVertical_Mask,
                          layout.boundingRect().size().toSize(), text_rect);
  laid.fits = laid.fits && aligned.top() >= 0;
  laid.position = QPointF(text_rect.x(), aligned.top());
  return texts_.emplace(std::move(key), std::move(laid)).first->second;
}

std::optional<GridCellDelegate::LaidOutText> GridCellDelegate::LaidAsNumber(
    const QStyleOptionViewItem& option, const Cell& cell) const {
  if (option.direction != Qt::LeftToRight || !NumberGlyphs::IsNumber(cell.text)) return {};
  const QString pattern = NumberGlyphs::Pattern(cell.text);
  if (cell.text == pattern) return {};
  if (number_glyphs_.size() <= static_cast<size_t>(cell.font)) number_glyphs_.resize(fonts_.size());
  std::optional<NumberGlyphs>& number_glyphs = number_glyphs_[static_cast<size_t>(cell.font)];
  if (!number_glyphs) number_glyphs.emplace(fonts_[static_cast<size_t>(cell.font)]);
  if (!number_glyphs->Alike()) return {};
  Cell pattern_cell = cell;
  pattern_cell.text = pattern;
  LaidOutText laid = Laid(option, pattern_cell);
  QList<QGlyphRun> glyphs;
  if (!number_glyphs->Swap(laid.glyphs, cell.text, glyphs)) return {};
  laid.glyphs = std::move(glyphs);
  return laid;
}

const GridCellLooks* GridCellDelegate::Looks(const QAbstractItemModel* model) const {
  if (model != looks_model_.data()) {
    looks_model_ = model;
    looks_ = dynamic_cast<const GridCellLooks*>(model);
  }
  return looks_;
}

bool GridCellDelegate::CellFromLook(const GridCellLooks& looks, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, Cell& cell) const {
  if ((option.features & ~kPlainFeatures) || (option.state & kStyled)) return false;
  GridCellLook look;
  looks.CellLook(index, look);
  // The style shows a line break as a line separator; such texts are rare
  // enough to leave to it.
  if (look.text.contains(u'\n')) return false;
  cell.text = std::move(look.text);
  cell.font = look.font.isValid() && !look.font.isNull()
                  ? ResolvedFontIndex(qvariant_cast<QFont>(look.font), option.font)
                  : FontIndex(option.font);
  cell.alignment = look.alignment;
  cell.foreground = look.foreground.canConvert<QBrush>()
                        ? qvariant_cast<QBrush>(look.foreground).color()
                        : option.palette.color(TextGroup(option.state), QPalette::Text);
  cell.background = qvariant_cast<QBrush>(look.background);
  return true;
}

bool GridCellDelegate::CellFromStyle(const QStyleOptionViewItem& option, const QModelIndex& index,
                                     Cell& cell) const {
  QStyleOptionViewItem styled = option;
  initStyleOption(&styled, index);
  if ((styled.features & ~kPlainFeatures) || (styled.state & kStyled)) return false;
  cell.text = styled.text;
  cell.font = FontIndex(styled.font);
  cell.alignment = styled.displayAlignment;
  cell.foreground = styled.palette.color(TextGroup(styled.state), QPalette::Text);
  cell.background = styled.backgroundBrush;
  return true;
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  Cell cell;
  const GridCellLooks* looks = Looks(index.model());
  bool plain = looks != nullptr ? CellFromLook(*looks, option, index, cell)
                                : CellFromStyle(option, index, cell);
  if (!plain) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const LaidOutText* laid = cell.text.isEmpty() ? nullptr : &Laid(option, cell);
  bool wraps = option.features & QStyleOptionViewItem::WrapText;
  if (laid != nullptr && !laid->fits && (wraps || option.textElideMode != Qt::ElideNone)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  // A plain cell (not selected, focused or alternate) is its background
  // brush under its text, so the style's clipping and sub-rectangles are
  // not needed for it.
  if (cell.background.style() != Qt::NoBrush) painter->fillRect(option.rect, cell.background);
  if (laid == nullptr) return;

  // Text is drawn in the pen's colour alone; most cells' text is in the
  // colour the pen already has.
  const QPen& current = painter->pen();
  const bool repen = current.style() != Qt::SolidLine ||
                     current.brush().style() != Qt::SolidPattern ||
                     current.color() != cell.foreground;
  QPen pen;
  if (repen) {
    pen = current;
    painter->setPen(cell.foreground);
  }
  const QPointF at = option.rect.topLeft() + laid->position;
  if (laid->fits) {
    for (const QGlyphRun& run : laid->glyphs) painter->drawGlyphRun(at, run);
  } else {
    painter->save();
    painter->setClipRect(option.rect);
    for (const QGlyphRun& run : laid->glyphs) painter->drawGlyphRun(at, run);
    painter->restore();
  }
  if (repen) painter->setPen(pen);
}

}  // namespace tallyo
