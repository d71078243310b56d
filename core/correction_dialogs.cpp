/*
 * Holds one installed pointer to the correction dialogs, with a fallback whose every method
 * cancels: no edit text, no class and number, and no saved table.
 */
#include "core/correction_dialogs.h"

namespace tallyo {
namespace {

class CancelledCorrections final : public CorrectionDialogs {
 public:
  std::optional<std::string> AskCardEdit(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<ClassAndNumber> AskCardChange(const std::string&) override { return std::nullopt; }
  bool AskCardModify(const std::string&, std::span<const int>, std::span<int>) override {
    return false;
  }
};

CancelledCorrections cancelled_corrections;
CorrectionDialogs* installed = nullptr;

}  // namespace

CorrectionDialogs& Corrections() {
  // The pointer is not owned, so an installed object must outlive its use or be replaced with
  // nullptr first.
  return installed ? *installed : cancelled_corrections;
}

void InstallCorrections(CorrectionDialogs* dialogs) {
  installed = dialogs;
}

}  // namespace tallyo
