// The dialogs that let the user repair what a card's marks got wrong while
// cards are read: one value typed in place of a faulty field, a class and
// number typed for a duplicate, and the correction table of a student card's
// answers. Apart from the general questions (core/user_dialogs.h), so that a
// card kind's corrections grow here and nowhere else. The Qt program installs
// the real dialogs; tests install the scripted set. Every text is code page 949.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace tallyo {

struct ClassAndNumber {
  int class_no = 0;  // 1..30
  int number = 0;    // 1..75
};

class CorrectionDialogs {
 public:
  virtual ~CorrectionDialogs() = default;

  // One value in place of a faulty field; the typed text without spaces, or
  // nothing when cancelled.
  virtual std::optional<std::string> AskCardEdit(const std::string& caption,
                                                 const std::string& prompt) = 0;
  // A class (1..30) and a student number (1..75), or nothing when cancelled.
  virtual std::optional<ClassAndNumber> AskCardChange(const std::string& prompt) = 0;
  // The correction table: statuses 0 in order, 1 blank, 2 several marks per
  // question; the answer sets are corrected in place. True when saved.
  virtual bool AskCardModify(const std::string& caption, std::span<const int> statuses,
                             std::span<int> answer_sets) = 0;
};

// The installed correction dialogs. Until something is installed, a fallback
// cancels every correction, so the card in question is not entered.
CorrectionDialogs& Corrections();
// Installs `dialogs` (not owned); nullptr restores the fallback.
void InstallCorrections(CorrectionDialogs* dialogs);

}  // namespace tallyo
