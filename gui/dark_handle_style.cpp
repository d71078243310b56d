#include "gui/dark_handle_style.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>

namespace tallyo {

namespace {

// Rows (or columns) at each end of a handle that its rounded corners touch;
// between them every row of the drawn handle is the same.
constexpr int kHandleEnd = 6;
// Rows of that middle drawn once, laid end to end for a longer handle.
constexpr int kMiddleStrip = 64;

void DrawHandle(QPainter* painter, const QRectF& handle, const QColor& fill, const QColor& edge) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(edge);
  painter->setBrush(fill);
  painter->drawRoundedRect(handle.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
  painter->restore();
}

}  // namespace

// Drawing the rounded, smoothed handle cost as much as the rest of the bar,
// and the bar is painted for every card read: a handle drawn once gives the
// ends and, strip by strip, the middle of one of any length. Pieces are
// copied, never stretched, so a part painted alone matches the whole.
void DarkHandleStyle::DrawDarkHandle(QPainter* painter, const QRect& handle, bool vertical,
                                     const QColor& fill, const QColor& edge) const {
  const int length = vertical ? handle.height() : handle.width();
  const int thickness = vertical ? handle.width() : handle.height();
  if (length < 2 * kHandleEnd + 1 || painter->device()->devicePixelRatio() != 1) {
    DrawHandle(painter, handle, fill, edge);
    return;
  }
  DrawnHandle& drawn = drawn_handles_[vertical ? 1 : 0];
  if (drawn.image.isNull() || drawn.thickness != thickness || drawn.fill != fill ||
      drawn.edge != edge) {
    const int drawn_length = 2 * kHandleEnd + kMiddleStrip;
    const QSize size = vertical ? QSize(thickness, drawn_length) : QSize(drawn_length, thickness);
    drawn = {QImage(size, QImage::Format_ARGB32_Premultiplied), thickness, fill, edge};
    drawn.image.fill(Qt::transparent);
    QPainter image_painter(&drawn.image);
    DrawHandle(&image_painter, QRectF(QPointF(0, 0), QSizeF(size)), fill, edge);
  }
  // A piece of the drawn handle, `from` and `count` along its length, to
  // `at` along the handle's.
  auto copy = [&](int from, int count, int at) {
    if (vertical) {
      painter->drawImage(QPoint(handle.left(), handle.top() + at), drawn.image,
                         QRect(0, from, thickness, count));
    } else {
      painter->drawImage(QPoint(handle.left() + at, handle.top()), drawn.image,
                         QRect(from, 0, count, thickness));
    }
  };
  copy(0, kHandleEnd, 0);
  for (int at = kHandleEnd; at < length - kHandleEnd; at += kMiddleStrip) {
    copy(kHandleEnd, std::min(kMiddleStrip, length - kHandleEnd - at), at);
  }
  copy(kHandleEnd + kMiddleStrip, kHandleEnd, length - kHandleEnd);
}

void DarkHandleStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || bar == nullptr || bar->maximum <= bar->minimum) return;
  const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
  if (handle.isEmpty()) return;
  QColor fill = option->palette.color(QPalette::Mid);
  if (bar->state & State_Sunken && bar->activeSubControls & SC_ScrollBarSlider) {
    fill = fill.darker(115);  // held by the mouse
  }
  DrawDarkHandle(painter, handle, bar->orientation == Qt::Vertical, fill,
                 option->palette.color(QPalette::Dark));
}

void UseDarkScrollHandles(QAbstractScrollArea* view) {
  auto* style = new DarkHandleStyle;
  style->setParent(view);
  view->horizontalScrollBar()->setStyle(style);
  view->verticalScrollBar()->setStyle(style);
}

}  // namespace tallyo
