/*
 * Implements the user and correction dialog interfaces for tests. Every call first appends a
 * ShownDialog to `shown`. A question then takes its answer from the front of its own deque through
 * Take. An empty deque adds a gtest failure naming the dialog kind, caption and text (converted
 * from CP949 to UTF-8) and answers with the fallback value. File dialogs also keep their full
 * request in file_requests.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "core/cp949.h"

namespace tallyo::testing {
namespace {

// Answers are used once each and in order, so a test scripts them in the order the questions will
// be asked.
template <typename T>
T Take(std::deque<T>& script, T fallback, const ShownDialog& dialog) {
  if (script.empty()) {
    ADD_FAILURE() << "unscripted " << dialog.kind << ": " << Cp949ToUtf8(dialog.caption) << " / "
                  << Cp949ToUtf8(dialog.text);
    return fallback;
  }
  T value = std::move(script.front());
  script.pop_front();
  return value;
}

}  // namespace

std::vector<std::string> ScriptedDialogs::Texts() const {
  std::vector<std::string> texts;
  for (const ShownDialog& dialog : shown) texts.push_back(dialog.text);
  return texts;
}

const ShownDialog& ScriptedDialogs::Last() const {
  // A static empty record lets Last be called on an empty list without touching back().
  static const ShownDialog none;
  return shown.empty() ? none : shown.back();
}

void ScriptedDialogs::ShowMessage(const std::string& text, const std::string& caption,
                                  MessageIcon icon) {
  shown.push_back({"message", caption, text, icon});
}

bool ScriptedDialogs::AskYesNo(const std::string& text, const std::string& caption,
                               MessageIcon icon) {
  shown.push_back({"yesno", caption, text, icon});
  // False is the answer No.
  return Take(yes_no, false, shown.back());
}

std::optional<std::string> ScriptedDialogs::AskCardEdit(const std::string& caption,
                                                        const std::string& prompt) {
  shown.push_back({"edit", caption, prompt, MessageIcon::kNone});
  return Take(card_edits, std::optional<std::string>(), shown.back());
}

std::optional<ClassAndNumber> ScriptedDialogs::AskCardChange(const std::string& prompt) {
  // The interface gives no caption, so a fixed one is recorded.
  shown.push_back({"change", "반, 번호 수정", prompt, MessageIcon::kNone});
  return Take(card_changes, std::optional<ClassAndNumber>(), shown.back());
}

bool ScriptedDialogs::AskCardModify(const std::string& caption, std::span<const int> statuses,
                                    std::span<int> answer_sets) {
  shown.push_back({"modify", caption, "", MessageIcon::kNone});
  auto edit = Take(card_modifies, std::function<bool(std::span<const int>, std::span<int>)>(),
                   shown.back());
  // The fallback is an empty function, so an unscripted call returns false and leaves answer_sets
  // unchanged.
  return edit ? edit(statuses, answer_sets) : false;
}

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& caption,
                                                     const std::string& prompt,
                                                     const std::string& default_text) {
  // The prompt and the default are joined with "|" so one text assertion covers both.
  shown.push_back({"input", caption, prompt + "|" + default_text, MessageIcon::kNone});
  return Take(inputs, std::optional<std::string>(), shown.back());
}

std::optional<FilePath> ScriptedDialogs::AskOpenFile(const FileDialogRequest& request) {
  shown.push_back({"open", request.title, request.file_name.UserText(), MessageIcon::kNone});
  file_requests.push_back(request);
  return Take(open_files, std::optional<FilePath>(), shown.back());
}

std::optional<FilePath> ScriptedDialogs::AskSaveFile(const FileDialogRequest& request) {
  shown.push_back({"save", request.title, request.file_name.UserText(), MessageIcon::kNone});
  file_requests.push_back(request);
  return Take(save_files, std::optional<FilePath>(), shown.back());
}

}  // namespace tallyo::testing
