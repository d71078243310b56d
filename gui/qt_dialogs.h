// The logic's dialogs as Qt windows: message boxes, questions, the input box,
// file dialogs and the three correction dialogs. Every box is modal and owned
// by the main window (by no window before it exists). Texts cross over as
// code page 949.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/user_dialogs.h"

namespace tallyo {

class TFormVlCardChange;
class TFormVlCardEdit;
class TFormVlCardModify;

class QtDialogs : public UserDialogs {
 public:
  // The window that owns the boxes.
  void SetOwner(QWidget* owner) { owner_ = owner; }
  // The correction dialogs created at start-up and reused for every call.
  void SetCorrectionDialogs(TFormVlCardModify* modify, TFormVlCardEdit* edit,
                            TFormVlCardChange* change);

  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) override;
  std::optional<std::string> AskCardEdit(const std::string& caption,
                                         const std::string& prompt) override;
  std::optional<ClassAndNumber> AskCardChange(const std::string& prompt) override;
  bool AskCardModify(const std::string& caption, std::span<const int> statuses,
                     std::span<int> answer_sets) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& default_text) override;
  std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override;
  void ProcessPendingEvents() override;

 private:
  std::optional<std::string> AskFile(const FileDialogRequest& request, bool save);

  QPointer<QWidget> owner_;
  QString last_folder_;  // of the last file chosen, for requests without a folder
  QPointer<TFormVlCardModify> modify_;
  QPointer<TFormVlCardEdit> edit_;
  QPointer<TFormVlCardChange> change_;
};

// "설명 (*.csv)" patterns extended with their other case ("*.csv *.CSV"):
// file names are matched case-sensitively here, and the program's own files
// end in upper case.
QString BothCaseFilter(const QString& filter);

}  // namespace tallyo
