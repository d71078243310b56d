// A button that shows pictures only, one per state (up, hot, down, disabled);
// its caption is part of the pictures and is its accessible name.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "app/pictures.h"

namespace tallyo {

class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  PictureButton(const QString& object_name, ButtonGlyph glyph, const QString& caption,
                QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QPixmap pictures_[4];  // indexed by ButtonState
};

}  // namespace tallyo
