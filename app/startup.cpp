/*
 * Runs the program from the application object to the end of its event loop. RunProgram installs
 * the dialog and driver error hooks, then in one try block takes the lock and checks the
 * configuration through PrepareProgram, loosens the file mask for a shared folder, builds the main
 * window with its correction dialogs and runs the loop. An exception from those steps ends in an
 * error box, and the hooks are removed afterwards.
 */
#include "app/startup.h"

#include <QMessageBox>
#include <exception>

#include "app/korean_language.h"
#include "app/main_window.h"
#include "app/shared_program_folder.h"
#include "app/single_instance_lock.h"
#include "core/cp949.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "gui/card_change_dialog.h"
#include "gui/card_edit_dialog.h"
#include "gui/card_modify_dialog.h"
#include "gui/korean_fonts.h"
#include "gui/qt_correction_dialogs.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_text.h"
#include "varnel.h"

namespace tallyo {
namespace {

// Start-up refusals: warning icon, OK. The texts here are UTF-8; a path in
// them goes in as the message shows it.
void Refuse(const std::string& text, const std::string& caption) {
  // Both texts are converted to CP949 before they go to ShowWarning.
  ShowWarning(Utf8ToCp949(text), Utf8ToCp949(caption));
}

std::string Shown(const FilePath& path) {
  // The path's user text is turned into UTF-8 so it can be joined with a UTF-8 message before
  // Refuse converts the whole text back.
  return Cp949ToUtf8(path.UserText());
}

}  // namespace

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("오류"), text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // texts are never markup
  box.exec();
}

void ShowDriverErrorBox(const char* title, const char* text) {
  QMessageBox box(QMessageBox::Critical, FromCp949(title ? title : ""), FromCp949(text ? text : ""),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // texts are never markup
  box.exec();
}

TallyoApplication::TallyoApplication(int& argc, char** argv) : QApplication(argc, argv) {
  UseKoreanLanguage(*this);
  // The desktop shows the program's windows with the name and icon of its
  // installed desktop entry (package/tallyo.desktop.in).
  setDesktopFileName(QStringLiteral("tallyo"));
}

bool TallyoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    // Catching here keeps one failing handler from ending the loop; returning false reports the
    // event as not handled.
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(FromCp949(error.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("알 수 없는 오류가 발생했습니다."));
  }
  return false;
}

bool PrepareProgram(SingleInstanceLock& lock, const std::string& lock_path,
                    const FilePath& program_folder) {
  // The lock comes first, so a second copy refuses before reading any file.
  if (!lock.Acquire(lock_path)) {
    Refuse("프로그램이 실행되고 있습니다", "확인");
    return false;
  }
  ProgramFolder = program_folder;

  const FilePath varnel_cfg = ProgramPath("varnel.cfg");
  if (!IsFilePresent(varnel_cfg)) {
    Refuse(Shown(varnel_cfg) + " 파일이 없습니다.", "알림");
    return false;
  }
  const int school_kind = ReadSchoolKind(varnel_cfg);
  // Only 0 and 1 are accepted; any other value read refuses start-up.
  if (school_kind != 0 && school_kind != 1) {
    Refuse("중/고 구분 오류 (" + Shown(varnel_cfg) + ")", "알림");
    return false;
  }
  SchoolKind = school_kind;

  CardConfig().set_name(ProgramPath("CARD.CFG"));
  if (!IsFilePresent(CardConfig().name())) {
    Refuse(Shown(CardConfig().name()) + " 파일이 없습니다.", "알림");
    return false;
  }
  InitSettings();
  return true;
}

std::unique_ptr<TFormVlMenu> CreateMainWindow(QtDialogs& dialogs,
                                              QtCorrectionDialogs& corrections) {
  auto menu = std::make_unique<TFormVlMenu>();
  // Parented to the window, the three dialogs are deleted along with it.
  auto* modify = new TFormVlCardModify(menu.get());
  auto* edit = new TFormVlCardEdit(menu.get());
  auto* change = new TFormVlCardChange(menu.get());
  dialogs.SetOwner(menu.get());
  corrections.SetCorrectionDialogs(modify, edit, change);
  return menu;
}

int RunProgram(int argc, char** argv) {
  TallyoApplication app(argc, argv);
  SetUpKoreanFonts();
  VarnelSetErrorBoxHandler(ShowDriverErrorBox);
  QtDialogs dialogs;
  InstallDialogs(&dialogs);
  QtCorrectionDialogs corrections;
  InstallCorrections(&corrections);
  try {
    SingleInstanceLock lock;  // held until the process ends
    // A refusal skips the window and the loop but still reaches the clean-up below, and the
    // program returns 0.
    if (PrepareProgram(lock, SingleInstanceLockPath(), ExecutableFolder())) {
      ShareNewFilesLikeFolder(ProgramFolder);
      std::unique_ptr<TFormVlMenu> menu = CreateMainWindow(dialogs, corrections);
      menu->showMaximized();
      app.exec();
    }
  } catch (const std::exception& error) {
    ShowErrorBox(FromCp949(error.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("알 수 없는 오류가 발생했습니다."));
  }
  // Removed after the loop, in reverse order of installing, before `corrections` and `dialogs` go
  // out of scope at the end of this function.
  InstallCorrections(nullptr);
  InstallDialogs(nullptr);
  VarnelSetErrorBoxHandler(nullptr);
  return 0;
}

}  // namespace tallyo
