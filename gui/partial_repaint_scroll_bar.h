// A scroll bar that, when its range or position changes, repaints only what
// its handle left or newly covers and the handle's ends: while a stack is
// read, every card moves the handle a little, and painting the whole track
// (or handle) each time costs more than everything else the screen paints
// for the card.
#pragma once

#include <QScrollBar>

namespace tallyo {

class PartialRepaintScrollBar : public QScrollBar {
 public:
  explicit PartialRepaintScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect HandleRect() const;
  bool HasRange() const { return maximum() > minimum(); }
  // Repaints what changed since the last paint; runs once after a burst of
  // changes (laying a table out sets the range more than once).
  void RepaintChangedPart();

  bool repaint_pending_ = false;
  bool shown_ = false;
  bool shown_with_range_ = false;
  // The handle the display shows once the repaints asked for are painted.
  QRect shown_handle_;
};

}  // namespace tallyo
