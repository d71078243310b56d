// The correction dialogs as Qt windows: the three dialogs are created once
// with the main window and reused for every call. Texts cross over as code
// page 949.
#pragma once

#include <QPointer>

#include "core/correction_dialogs.h"

namespace tallyo {

class TFormVlCardChange;
class TFormVlCardEdit;
class TFormVlCardModify;

class QtCorrectionDialogs : public CorrectionDialogs {
 public:
  // The dialogs every call shows; a call whose dialog is gone is cancelled.
  void SetCorrectionDialogs(TFormVlCardModify* modify, TFormVlCardEdit* edit,
                            TFormVlCardChange* change);

  std::optional<std::string> AskCardEdit(const std::string& caption,
                                         const std::string& prompt) override;
  std::optional<ClassAndNumber> AskCardChange(const std::string& prompt) override;
  bool AskCardModify(const std::string& caption, std::span<const int> statuses,
                     std::span<int> answer_sets) override;

 private:
  QPointer<TFormVlCardModify> modify_;
  QPointer<TFormVlCardEdit> edit_;
  QPointer<TFormVlCardChange> change_;
};

}  // namespace tallyo
