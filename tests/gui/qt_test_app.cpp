#include "qt_test_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "app/startup.h"
#include "gui/korean_fonts.h"

namespace tallyo::testing {

void EnsureQtApplication() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  new TallyoApplication(argc, argv);  // lives to the end of the process
  SetUpKoreanFonts();
}

// Polls for a new modal window; the nested event loop of exec() runs timers.
class ModalHandler::Poller : public QObject {
 public:
  explicit Poller(Handler handle) : handle_(std::move(handle)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == last_ || !modal->isVisible()) return;
      last_ = modal;
      QPointer<QWidget> guard(modal);
      handle_(modal);
      // A handler that failed half-way must not leave the test hanging.
      if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
          dialog->reject();
        } else {
          guard->close();
        }
      }
      last_ = nullptr;
    });
    timer_.start();
  }

 private:
  Handler handle_;
  QTimer timer_;
  QWidget* last_ = nullptr;
};

ModalHandler::ModalHandler()
    : poller_(new Poller([this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
          modal->close();
          return;
        }
        boxes.push_back(
            {box->windowTitle(), box->text(), box->icon(), box->parentWidget(), box->textFormat()});
        QAbstractButton* button = box->button(answer);
        if (!button) button = box->button(QMessageBox::Ok);
        if (button) button->click();
      })) {}

ModalHandler::ModalHandler(Handler handle) : poller_(new Poller(std::move(handle))) {}

ModalHandler::~ModalHandler() {
  delete poller_;
}

}  // namespace tallyo::testing

// Qt and fontconfig keep caches alive to the end of the process, which leak
// checking would report; the suite's own objects are checked by ASan all the
// same. (An ASAN_OPTIONS in the environment still wins.)
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
