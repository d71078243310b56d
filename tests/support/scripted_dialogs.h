// The general questions and the correction dialogs for tests: answers come
// from scripts the test fills in, and everything shown, of either kind, is
// recorded in one list in order so a test can assert the exact texts.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/correction_dialogs.h"
#include "core/user_dialogs.h"

namespace tallyo::testing {

struct ShownDialog {
  std::string kind;  // "message", "yesno", "edit", "change", "modify", "input", "open", "save"
  std::string caption;
  std::string text;  // text, prompt or file dialog title
  MessageIcon icon = MessageIcon::kNone;
};

class ScriptedDialogs : public UserDialogs, public CorrectionDialogs {
 public:
  ScriptedDialogs() {
    InstallDialogs(this);
    InstallCorrections(this);
  }
  ~ScriptedDialogs() override {
    InstallCorrections(nullptr);
    InstallDialogs(nullptr);
  }

  // Scripts, taken from the front. A question with an empty script fails the
  // test and is answered No / cancel.
  std::deque<bool> yes_no;
  std::deque<std::optional<std::string>> card_edits;
  std::deque<std::optional<ClassAndNumber>> card_changes;
  // Each entry edits the answer sets and says whether the table was saved.
  std::deque<std::function<bool(std::span<const int>, std::span<int>)>> card_modifies;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::optional<FilePath>> open_files;
  std::deque<std::optional<FilePath>> save_files;

  std::vector<ShownDialog> shown;
  std::vector<FileDialogRequest> file_requests;
  // Times the logic let pending window messages run.
  int pending_event_runs = 0;

  // Texts of every dialog shown, in order.
  std::vector<std::string> Texts() const;
  const ShownDialog& Last() const;

  // UserDialogs
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& default_text) override;
  std::optional<FilePath> AskOpenFile(const FileDialogRequest& request) override;
  std::optional<FilePath> AskSaveFile(const FileDialogRequest& request) override;
  void ProcessPendingEvents() override { ++pending_event_runs; }

  // CorrectionDialogs
  std::optional<std::string> AskCardEdit(const std::string& caption,
                                         const std::string& prompt) override;
  std::optional<ClassAndNumber> AskCardChange(const std::string& prompt) override;
  bool AskCardModify(const std::string& caption, std::span<const int> statuses,
                     std::span<int> answer_sets) override;
};

}  // namespace tallyo::testing
