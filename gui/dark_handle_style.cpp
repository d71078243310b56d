#include "gui/dark_handle_style.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPaintEngine>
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

// The track, its arrows and gradients, cost most of a scroll bar's paint,
// and a bar is painted for every card read while its handle alone moves: the
// track is drawn once into a picture of the bar and copied where it shows,
// then the style's handle is drawn over it as it would be over the track.
// A copy at whole pixels leaves every pixel as drawing it gives.
bool DarkHandleStyle::DrawKeptTrack(const QStyleOptionSlider& bar, QPainter* painter,
                                    const QWidget* widget) const {
  const QTransform& transform = painter->worldTransform();
  if (!keeps_track_ || bar.rect.isEmpty() || painter->device()->devicePixelRatio() != 1 ||
      transform.type() > QTransform::TxTranslate || transform.dx() != qRound(transform.dx()) ||
      transform.dy() != qRound(transform.dy()) || painter->opacity() != 1 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
      styleHint(SH_ScrollBar_Transient, &bar, widget)) {
    return false;
  }
  const bool vertical = bar.orientation == Qt::Vertical;
  // The style draws the arrow buttons after the handle, over a handle at
  // either end, and not all over: they are drawn after it here too.
  const SubControls buttons = SC_ScrollBarAddLine | SC_ScrollBarSubLine;
  const SubControls track_parts = bar.subControls & ~(SC_ScrollBarSlider | buttons);
  DrawnTrack& drawn = drawn_tracks_[vertical ? 1 : 0];
  const bool at_minimum = bar.sliderPosition <= bar.minimum;
  const bool at_maximum = bar.sliderPosition >= bar.maximum;
  if (drawn.image.size() != bar.rect.size() || drawn.orientation != bar.orientation ||
      drawn.state != bar.state || drawn.sub_controls != track_parts ||
      drawn.active_sub_controls != bar.activeSubControls || drawn.direction != bar.direction ||
      drawn.palette_key != bar.palette.cacheKey() || drawn.at_minimum != at_minimum ||
      drawn.at_maximum != at_maximum) {
    drawn = {QImage(bar.rect.size(), QImage::Format_ARGB32_Premultiplied),
             bar.orientation,
             bar.state,
             track_parts,
             bar.activeSubControls,
             bar.direction,
             bar.palette.cacheKey(),
             at_minimum,
             at_maximum};
    drawn.image.fill(Qt::transparent);
    QStyleOptionSlider track = bar;
    track.rect.moveTo(0, 0);
    track.subControls = track_parts;
    QPainter image_painter(&drawn.image);
    QProxyStyle::drawComplexControl(CC_ScrollBar, &track, &image_painter, widget);
  }
  painter->drawImage(bar.rect.topLeft(), drawn.image);
  // Parts well away from what is being painted would leave no pixel there
  // (the style draws a little beyond a part's rectangle).
  constexpr int kReach = 4;
  const QRegion painted = painter->paintEngine()->systemClip();
  SubControls live_parts = bar.subControls & (SC_ScrollBarSlider | buttons);
  for (SubControl part : {SC_ScrollBarSlider, SC_ScrollBarAddLine, SC_ScrollBarSubLine}) {
    if (!(live_parts & part) || painted.isEmpty()) continue;
    const QRect area =
        subControlRect(CC_ScrollBar, &bar, part, widget).adjusted(-kReach, -kReach, kReach, kReach);
    if (!painted.intersects(painter->deviceTransform().mapRect(area))) live_parts &= ~part;
  }
  if (live_parts) {
    QStyleOptionSlider live = bar;
    live.subControls = live_parts;
    QProxyStyle::drawComplexControl(CC_ScrollBar, &live, painter, widget);
  }
  return true;
}

void DarkHandleStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || bar == nullptr || !DrawKeptTrack(*bar, painter, widget)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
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
