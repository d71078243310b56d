// The QApplication of the GUI tests (offscreen, Korean font) and a helper
// that deals with the modal windows a test opens.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

namespace tallyo::testing {

// Creates the application on first use.
void EnsureQtApplication();

// As the first member of a fixture that holds widgets.
struct QtApp {
  QtApp() { EnsureQtApplication(); }
};

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* owner = nullptr;
  Qt::TextFormat format = Qt::AutoText;
};

// While it lives, every modal window that opens is handed to `handle`, which
// must close it. The default handler records message boxes in `boxes` and
// presses `answer` (or OK).
class ModalHandler {
 public:
  using Handler = std::function<void(QWidget*)>;
  ModalHandler();
  explicit ModalHandler(Handler handle);
  ~ModalHandler();
  ModalHandler(const ModalHandler&) = delete;
  ModalHandler& operator=(const ModalHandler&) = delete;

  std::vector<SeenBox> boxes;
  QMessageBox::StandardButton answer = QMessageBox::Ok;

 private:
  class Poller;
  Poller* poller_;
};

}  // namespace tallyo::testing
