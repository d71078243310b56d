/*
 * Keeps the user-dialog fallback and the pointer to the installed dialogs. The fallback prints
 * each message with its caption to standard error, converted from CP949 to UTF-8. It answers every
 * question with No, cancel or no input. Dialogs() switches to whatever InstallDialogs last set.
 */
#include "core/user_dialogs.h"

#include <cstdio>

#include "core/cp949.h"

namespace tallyo {
namespace {

class ConsoleDialogs final : public UserDialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon) override {
    std::fprintf(stderr, "[%s] %s\n", Cp949ToUtf8(caption).c_str(), Cp949ToUtf8(text).c_str());
  }
  bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) override {
    ShowMessage(text, caption, icon);
    // Printed first, so the question that got the automatic No can still be seen.
    return false;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&,
                                      const std::string&) override {
    return std::nullopt;
  }
  std::optional<FilePath> AskOpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<FilePath> AskSaveFile(const FileDialogRequest&) override { return std::nullopt; }
};

ConsoleDialogs console_dialogs;
// Not owned; whoever installs it must keep it alive or install nullptr before destroying it.
UserDialogs* installed = nullptr;

}  // namespace

UserDialogs& Dialogs() {
  return installed ? *installed : console_dialogs;
}

void InstallDialogs(UserDialogs* dialogs) {
  installed = dialogs;
}

}  // namespace tallyo
