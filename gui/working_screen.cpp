/*
 * Keeps the caption as the window title and paints an opaque background.
 */
#include "gui/working_screen.h"

namespace tallyo {

WorkingScreen::WorkingScreen(const QString& caption, QWidget* parent) : QWidget(parent) {
  setWindowTitle(caption);
  setAutoFillBackground(true);
}

}  // namespace tallyo
