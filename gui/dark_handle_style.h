// The program's style with scroll bars whose handle is darker than their
// track. The style draws the handle a shade lighter than the track, so at a
// glance the track beside the handle reads as the handle: a grid showing its
// first columns seemed scrolled to its right end.
#pragma once

#include <QColor>
#include <QImage>
#include <QProxyStyle>

class QAbstractScrollArea;
class QStyleOptionSlider;

namespace tallyo {

class DarkHandleStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

  // Whether a scroll bar's track (all but its handle) is drawn once and
  // copied for later paints; on by default. Off, every paint draws it.
  void SetKeepsTrack(bool keeps) { keeps_track_ = keeps; }

 private:
  bool DrawKeptTrack(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const;
  void DrawDarkHandle(QPainter* painter, const QRect& handle, bool vertical, const QColor& fill,
                      const QColor& edge) const;

  // A short handle as drawn, per orientation (sideways, upright).
  struct DrawnHandle {
    QImage image;
    int thickness = 0;
    QColor fill;
    QColor edge;
  };
  mutable DrawnHandle drawn_handles_[2];

  // A scroll bar's track as drawn, with what it was drawn for.
  struct DrawnTrack {
    QImage image;
    Qt::Orientation orientation = Qt::Horizontal;
    State state;
    SubControls sub_controls;
    SubControls active_sub_controls;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qint64 palette_key = 0;
    bool at_minimum = false;
    bool at_maximum = false;
  };
  mutable DrawnTrack drawn_tracks_[2];
  bool keeps_track_ = true;
};

// Gives `view`'s two scroll bars a dark handle; the style lives as long as the view.
void UseDarkScrollHandles(QAbstractScrollArea* view);

}  // namespace tallyo
