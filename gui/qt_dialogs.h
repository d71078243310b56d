// The logic's general dialogs as Qt windows: message boxes, questions, the
// input box and file dialogs. Every box is modal and owned by the main window
// (by no window before it exists). Texts cross over as code page 949.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/user_dialogs.h"

namespace tallyo {

class QtDialogs : public UserDialogs {
 public:
  // The window that owns the boxes.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& default_text) override;
  std::optional<FilePath> AskOpenFile(const FileDialogRequest& request) override;
  std::optional<FilePath> AskSaveFile(const FileDialogRequest& request) override;
  void ProcessPendingEvents() override;

 private:
  std::optional<FilePath> AskFile(const FileDialogRequest& request, bool save);

  QPointer<QWidget> owner_;
  QString last_folder_;  // of the last file chosen, for requests without a folder
};

// "설명 (*.csv)" patterns extended with their other case ("*.csv *.CSV"):
// file names are matched case-sensitively here, and the program's own files
// end in upper case.
QString BothCaseFilter(const QString& filter);

}  // namespace tallyo
