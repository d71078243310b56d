// The working screens the main window hosts one at a time: what the main
// window knows of each (its caption, FormShow and FormClose). How a kind of
// screen makes itself known to the main window is app/screen_registry.h.
//
// Life of a screen: the main window creates it afresh each time the screen's
// button is pressed, places it in its client panel, shows it and calls
// FormShow(). When another screen is chosen or the program ends, it calls
// FormClose() and then deletes the screen. FormClose() cannot refuse: it may
// only ask and save.
#pragma once

#include <QString>
#include <QWidget>

namespace tallyo {

class WorkingScreen : public QWidget {
  Q_OBJECT

 public:
  // `caption` becomes the main window's caption while the screen is shown.
  explicit WorkingScreen(const QString& caption, QWidget* parent = nullptr);

  QString caption() const { return windowTitle(); }

  // Called by the main window once the screen is shown inside it.
  virtual void FormShow() {}
  // Called by the main window right before the screen is destroyed.
  virtual void FormClose() {}
};

}  // namespace tallyo
