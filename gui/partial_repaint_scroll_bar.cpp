#include "gui/partial_repaint_scroll_bar.h"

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
  QRegion changed = QRegion(handle).xored(QRegion(shown_handle_));
  for (const QRect& end : {handle, shown_handle_}) {
    if (orientation() == Qt::Vertical) {
      changed += QRect(0, end.top() - kEndBand, width(), 2 * kEndBand + 1);
      changed += QRect(0, end.bottom() - kEndBand, width(), 2 * kEndBand + 1);
    } else {
      changed += QRect(end.left() - kEndBand, 0, 2 * kEndBand + 1, height());
      changed += QRect(end.right() - kEndBand, 0, 2 * kEndBand + 1, height());
    }
  }
  update(changed);
}

void PartialRepaintScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  shown_ = true;
  shown_with_range_ = HasRange();
  shown_handle_ = HandleRect();
}

}  // namespace tallyo
