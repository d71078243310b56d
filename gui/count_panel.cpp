#include "gui/count_panel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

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
  if (!pattern_ || pattern_->text != pattern_text || pattern_->room != room) {
    // One line, centred in the room as a painter centres a text in a
    // rectangle.
    QSizeF size;
    QList<QGlyphRun> runs = NumberGlyphs::LayOutLine(pattern_text, font, size);
    const QPointF origin(room.x() + (room.width() - size.width()) / 2,
                         room.y() + (room.height() - size.height()) / 2);
    pattern_ = Pattern{pattern_text, room, std::move(runs), origin,
                       QRectF(room).contains(QRectF(origin, size))};
  }
  // A count too big for its room is clipped to it; the label does that.
  if (!pattern_->fits) return false;
  at = pattern_->at;
  return number_glyphs_->Swap(pattern_->runs, shown, runs);
}

}  // namespace tallyo
