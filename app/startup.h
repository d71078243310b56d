// The program's start-up and its last-resort error handling.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>
#include <string>

#include "core/file_path.h"

namespace tallyo {

class QtCorrectionDialogs;
class QtDialogs;
class SingleInstanceLock;
class TFormVlMenu;

// Shows an error that escaped to the frame in the standard error box.
void ShowErrorBox(const QString& text);

// The driver library's error box: modal, error icon, owned by no window.
void ShowDriverErrorBox(const char* title, const char* text);

// The application object: Qt's own texts are Korean (app/korean_language.h),
// and an exception escaping an event handler is shown in the standard error
// box and the program goes on.
class TallyoApplication : public QApplication {
 public:
  TallyoApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The checks before any window: the single-instance lock at `lock_path`,
// ProgramFolder, varnel.cfg and the school kind, CARD.CFG, InitSettings.
// A refusal is shown as a warning box through the installed dialogs and
// gives false.
bool PrepareProgram(SingleInstanceLock& lock, const std::string& lock_path,
                    const FilePath& program_folder);

// The main window with its welcome panel, then the three correction dialogs,
// owned by the window; `corrections` uses them and the window owns the boxes
// of `dialogs`.
std::unique_ptr<TFormVlMenu> CreateMainWindow(QtDialogs& dialogs, QtCorrectionDialogs& corrections);

// The whole program; always 0.
int RunProgram(int argc, char** argv);

}  // namespace tallyo
