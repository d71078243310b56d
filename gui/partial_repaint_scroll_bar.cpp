#include "gui/partial_repaint_scroll_bar.h"

#include <QPaintEvent>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tallyo {
namespace {

// Pixels either side of a handle's end that its border and rounded corners
// may touch.
constexpr int kEndBand = 4;

}  // namespace

PartialRepaintScrollBar::PartialRepaintScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QRect PartialRepaintScrollBar::HandleRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void PartialRepaintScrollBar::sliderChange(SliderChange change) {
  // Step changes, and styles whose scroll bars fade in on a change, go the usual way.
  if ((change != SliderRangeChange && change != SliderValueChange) ||
      style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
    QScrollBar::sliderChange(change);
    return;
  }
  if (repaint_pending_) return;
  repaint_pending_ = true;
  QMetaObject::invokeMethod(this, &PartialRepaintScrollBar::RepaintChangedPart,
                            Qt::QueuedConnection);
}

void PartialRepaintScrollBar::RepaintChangedPart() {
  repaint_pending_ = false;
  if (!shown_ || HasRange() != shown_with_range_) {
    update();  // a track that gains or loses its handle looks different throughout
    return;
  }
  const QRect handle = HandleRect();
  if (handle == shown_handle_) return;
  // Along its length a handle looks the same throughout, and so does the
  // track: only what it left or newly covers, and its ends, look different.
  // An end that stayed where it was looks the same: a list that grows at
  // its bottom keeps the handle's lower end against the arrow button, and
  // that button need not be painted again for every card.
  QRegion changed = QRegion(handle).xored(QRegion(shown_handle_));
  const bool vertical = orientation() == Qt::Vertical;
  auto band = [&](int at) {
    return vertical ? QRect(0, at - kEndBand, width(), 2 * kEndBand + 1)
                    : QRect(at - kEndBand, 0, 2 * kEndBand + 1, height());
  };
  const int start = vertical ? handle.top() : handle.left();
  const int shown_start = vertical ? shown_handle_.top() : shown_handle_.left();
  const int end = vertical ? handle.bottom() : handle.right();
  const int shown_end = vertical ? shown_handle_.bottom() : shown_handle_.right();
  const bool across_same =
      vertical ? handle.left() == shown_handle_.left() && handle.width() == shown_handle_.width()
               : handle.top() == shown_handle_.top() && handle.height() == shown_handle_.height();
  if (!across_same || start != shown_start) {
    changed += band(start);
    changed += band(shown_start);
  }
  if (!across_same || end != shown_end) {
    changed += band(end);
    changed += band(shown_end);
  }
  update(changed);
  // Once that is painted the display shows this handle, whatever else is
  // painted meanwhile: a paint of part of the bar shows the bar as it is then.
  shown_handle_ = handle;
}

void PartialRepaintScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  // A paint of part of the bar may come between a change and the repaint
  // asked for it: only a paint of the whole bar shows the bar as it is.
  if (!QRegion(rect()).subtracted(event->region()).isEmpty()) return;
  shown_ = true;
  shown_with_range_ = HasRange();
  shown_handle_ = HandleRect();
}

}  // namespace tallyo
