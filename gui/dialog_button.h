// The buttons of the dialogs and screens: a designer name, the caption as
// shown (many captions begin with a space, as the program has always shown
// them) and the caption without that space as accessible name.
#pragma once

#include <QPushButton>

namespace tallyo {

inline QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setAccessibleName(caption.trimmed());
  return button;
}

}  // namespace tallyo
