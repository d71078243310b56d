// The program's style with scroll bars whose handle is darker than their
// track. The style draws the handle a shade lighter than the track, so at a
// glance the track beside the handle reads as the handle: a grid showing its
// first columns seemed scrolled to its right end.
#pragma once

#include <QColor>
#include <QImage>
#include <QProxyStyle>

class QAbstractScrollArea;

namespace tallyo {

class DarkHandleStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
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
};

// Gives `view`'s two scroll bars a dark handle; the style lives as long as the view.
void UseDarkScrollHandles(QAbstractScrollArea* view);

}  // namespace tallyo
