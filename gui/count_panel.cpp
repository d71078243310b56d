#include "gui/count_panel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

namespace tallyo {

CountPanel::CountPanel(QWidget* parent) : QLabel(parent) {
  // A count is plain text: no need to look for markup in every new one.
  setTextFormat(Qt::PlainText);
}

QSize CountPanel::sizeHint() const {
  Remeasure();
  return size_hint_;
}

QSize CountPanel::minimumSizeHint() const {
  Remeasure();
  return minimum_size_hint_;
}

void CountPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    measured_length_ = -1;
  }
  QLabel::changeEvent(event);
}

// A new count asks for a new layout, which asks the count for its size;
// measuring the count's text again for every card cost more than painting it.
void CountPanel::Remeasure() const {
  if (measured_length_ == text().size()) return;
  measured_length_ = text().size();
  size_hint_ = QLabel::sizeHint();
  minimum_size_hint_ = QLabel::minimumSizeHint();
}

void CountPanel::paintEvent(QPaintEvent* event) {
  QList<QGlyphRun> runs;
  QPointF at;
  if (!LayOutNumber(runs, at)) {
    QLabel::paintEvent(event);
    return;
  }
  // As the label paints a plain text: its frame, then the text in the
  // pen of its text role.
  QPainter painter(this);
  drawFrame(&painter);
  QStyleOption option;
  option.initFrom(this);
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  for (const QGlyphRun& run : runs) painter.drawGlyphRun(at, run);
}

bool CountPanel::LayOutNumber(QList<QGlyphRun>& runs, QPointF& at) {
  const QString shown = text();
  // The label's own way for all but a plain centred count.
  if (!NumberGlyphs::IsNumber(shown) || !isEnabled() || alignment() != Qt::AlignCenter ||
      wordWrap() || margin() != 0 || layoutDirection() != Qt::LeftToRight) {
    return false;
  }
  const QFont font(this->font(), this);
  if (!number_glyphs_ || number_glyphs_->font() != font) {
    number_glyphs_.emplace(font);
    pattern_.reset();
  }
  if (!number_glyphs_->Alike()) return false;

  const QString pattern_text = NumberGlyphs::Pattern(shown);
  const QRect room = contentsRect();
  if (!pattern_ || pattern_->text != pattern_text || pattern_->font != font ||
      pattern_->room != room) {
    // One line, left-aligned in the layout and then centred in the room as
    // a painter centres a text in a rectangle.
    QTextLayout layout(pattern_text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return false;
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QSizeF size(line.horizontalAdvance(), line.ascent() + line.descent());
    const QPointF origin(room.x() + (room.width() - size.width()) / 2,
                         room.y() + (room.height() - size.height()) / 2);
    pattern_ = Pattern{pattern_text,       font,   room,
                       layout.glyphRuns(), origin, QRectF(room).contains(QRectF(origin, size))};
  }
  // A count too big for its room is clipped to it; the label does that.
  if (!pattern_->fits) return false;
  at = pattern_->at;
  return number_glyphs_->Swap(pattern_->runs, shown, runs);
}

}  // namespace tallyo
