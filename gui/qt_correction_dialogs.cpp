/*
 * Forwards the logic's three correction questions to the dialogs handed over by
 * SetCorrectionDialogs, converting each caption and prompt from code page 949 to a Qt string on
 * the way. The members are QPointers, so a dialog destroyed since it was set reads as null. Its
 * question then answers as cancelled: nullopt, or false for the modify question.
 */
#include "gui/qt_correction_dialogs.h"

#include "gui/card_change_dialog.h"
#include "gui/card_edit_dialog.h"
#include "gui/card_modify_dialog.h"
#include "gui/qt_text.h"

namespace tallyo {

void QtCorrectionDialogs::SetCorrectionDialogs(TFormVlCardModify* modify, TFormVlCardEdit* edit,
                                               TFormVlCardChange* change) {
  // Any of the three may be null; each Ask method checks only its own pointer.
  modify_ = modify;
  edit_ = edit;
  change_ = change;
}

std::optional<std::string> QtCorrectionDialogs::AskCardEdit(const std::string& caption,
                                                            const std::string& prompt) {
  if (!edit_) return std::nullopt;
  return edit_->Ask(FromCp949(caption), FromCp949(prompt));
}

std::optional<ClassAndNumber> QtCorrectionDialogs::AskCardChange(const std::string& prompt) {
  if (!change_) return std::nullopt;
  return change_->Ask(FromCp949(prompt));
}

bool QtCorrectionDialogs::AskCardModify(const std::string& caption, std::span<const int> statuses,
                                        std::span<int> answer_sets) {
  if (!modify_) return false;
  return modify_->Ask(FromCp949(caption), statuses, answer_sets);
}

}  // namespace tallyo
