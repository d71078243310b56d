#include "gui/paint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace tallyo {

PaintPacer::PaintPacer(QWidget* window, int interval_ms)
    : window_(window), interval_ms_(interval_ms) {
  moment_.setSingleShot(true);
  moment_.setTimerType(Qt::PreciseTimer);
  connect(&moment_, &QTimer::timeout, this, [this] {
    if (holding_) PaintNow();
  });
  window_->installEventFilter(this);
}

PaintPacer::~PaintPacer() {
  if (!window_) return;
  window_->removeEventFilter(this);
  // Posted rather than sent: the window may be on its way out.
  if (holding_) {
    LetPaintGo();
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
}

// A window asks for its paint with an update request, and asks for no
// other until that one has been handled: one held back is stood in for by
// the pacer's own when the moment comes.
bool PaintPacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::UpdateRequest || painting_) return false;
  if (IntervalPassed()) {
    LetPaintGo();
    since_paint_.start();
    return false;
  }
  HoldPaint();
  return true;
}

void PaintPacer::PaintNow() {
  if (!window_) return;
  LetPaintGo();
  since_paint_.start();
  painting_ = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window_, &request);
  painting_ = false;
}

void PaintPacer::HoldPaint() {
  if (holding_) return;
  holding_ = true;
  const qint64 left = since_paint_.isValid() ? interval_ms_ - since_paint_.elapsed() : 0;
  moment_.start(static_cast<int>(std::max<qint64>(left, 0)));
}

bool PaintPacer::WouldHold() const {
  return holding_ || !IntervalPassed();
}

bool PaintPacer::IntervalPassed() const {
  return !since_paint_.isValid() || since_paint_.elapsed() >= interval_ms_;
}

void PaintPacer::LetPaintGo() {
  holding_ = false;
  moment_.stop();
  if (before_paint_) before_paint_();
}

}  // namespace tallyo
