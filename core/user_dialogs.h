// The one way the logic talks to the user: notices, questions, the input box
// and the file dialogs, the same for every card kind. The corrections made
// while cards are read have their own interface (core/correction_dialogs.h).
// The Qt program installs the real dialogs; tests install a scripted set that
// answers from a list and records everything shown. Every text here is code
// page 949.
#pragma once

#include <optional>
#include <string>

#include "core/file_path.h"

namespace tallyo {

enum class MessageIcon { kNone, kInformation, kWarning, kQuestion, kError };

// A request to the open or save file dialog. `filter` uses the
// "설명 (*.csv)" form, several entries separated by ";;".
struct FileDialogRequest {
  std::string title;
  std::string filter;
  std::string default_extension;  // without the point, e.g. "CSV"
  FilePath folder;                // folder shown first; empty for the last one used
  FilePath file_name;             // proposed file (save) or empty
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // A modal box with one OK button.
  virtual void ShowMessage(const std::string& text, const std::string& caption,
                           MessageIcon icon) = 0;
  // A modal box with Yes and No; true only for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) = 0;

  // The modal input box with caption, prompt and default text.
  virtual std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                              const std::string& default_text) = 0;

  // File dialogs; the chosen full path, or nothing when cancelled.
  virtual std::optional<FilePath> AskOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FilePath> AskSaveFile(const FileDialogRequest& request) = 0;

  // Lets pending window messages run (repaints between sheets). Tests ignore it.
  virtual void ProcessPendingEvents() {}
};

// The installed dialogs. Until something is installed, a fallback writes every
// message to standard error and answers every question with No / cancel.
UserDialogs& Dialogs();
// Installs `dialogs` (not owned); nullptr restores the fallback.
void InstallDialogs(UserDialogs* dialogs);

}  // namespace tallyo
