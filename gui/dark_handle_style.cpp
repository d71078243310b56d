#include "gui/dark_handle_style.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace tallyo {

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
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(option->palette.color(QPalette::Dark));
  painter->setBrush(fill);
  painter->drawRoundedRect(QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
  painter->restore();
}

void UseDarkScrollHandles(QAbstractScrollArea* view) {
  auto* style = new DarkHandleStyle;
  style->setParent(view);
  view->horizontalScrollBar()->setStyle(style);
  view->verticalScrollBar()->setStyle(style);
}

}  // namespace tallyo
