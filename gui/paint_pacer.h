// Paints a window at most once in an interval while it is installed. A
// stack of cards streams in faster than anyone follows it row by row, and
// each card's paint costs the processor more than reading the card: held
// back, the rows of two cards are painted in one go. The window's other
// messages run as they come; only its paint waits, and never longer than
// the interval, provided window messages keep running.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

namespace tallyo {

class PaintPacer : public QObject {
 public:
  PaintPacer(QWidget* window, int interval_ms);
  // A paint held back follows with the next window messages.
  ~PaintPacer() override;
  PaintPacer(const PaintPacer&) = delete;
  PaintPacer& operator=(const PaintPacer&) = delete;

  // Whether a paint waits for its moment.
  bool IsHolding() const { return holding_; }
  // Whether a paint asked for now would wait for its moment.
  bool WouldHold() const;
  // Runs right before every paint the pacer lets go or makes, and before
  // the one it leaves behind when it goes: what only shows in a paint may
  // wait for it.
  void SetBeforePaint(std::function<void()> step) { before_paint_ = std::move(step); }
  // Paints what waits at once, whatever the interval.
  void PaintNow();
  // Holds a paint until its moment as if one had been asked for: what it
  // shows may wait for the step before it, unasked.
  void HoldPaint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LetPaintGo();
  // Whether the interval since the last paint has passed (or none came yet).
  bool IntervalPassed() const;

  QPointer<QWidget> window_;
  int interval_ms_;
  QElapsedTimer since_paint_;
  QTimer moment_;
  std::function<void()> before_paint_;
  bool holding_ = false;
  bool painting_ = false;
};

}  // namespace tallyo
