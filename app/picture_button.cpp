/*
 * Renders each of the four state pictures once at construction and paints whichever matches the
 * button's current state; hover enter and leave only schedule a repaint so the hot picture appears
 * and disappears.
 */
#include "app/picture_button.h"

#include <QPainter>

namespace tallyo {

PictureButton::PictureButton(const QString& object_name, ButtonGlyph glyph, const QString& caption,
                             QWidget* parent)
    : QAbstractButton(parent) {
  setObjectName(object_name);
  setAccessibleName(caption);
  setToolTip(caption);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  for (ButtonState state :
       {ButtonState::kUp, ButtonState::kHot, ButtonState::kDown, ButtonState::kDisabled}) {
    pictures_[static_cast<int>(state)] = DrawButtonPicture(glyph, caption, state);
  }
  // All four pictures share one size, since their width depends only on the caption and font and
  // their height is the fixed bar height, so the up picture's size serves for all.
  setFixedSize(sizeHint());
}

QSize PictureButton::sizeHint() const {
  return pictures_[0].size();
}

void PictureButton::paintEvent(QPaintEvent*) {
  // Disabled wins over pressed, and pressed over hovered.
  ButtonState state = ButtonState::kUp;
  if (!isEnabled()) {
    state = ButtonState::kDisabled;
  } else if (isDown()) {
    state = ButtonState::kDown;
  } else if (underMouse()) {
    state = ButtonState::kHot;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, pictures_[static_cast<int>(state)]);
}

void PictureButton::enterEvent(QEnterEvent* event) {
  update();
  QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace tallyo
