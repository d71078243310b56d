/*
 * Compares a card's header numbers with the screen's selection, asks the user whether to take the
 * card under that selection, and repeats the edit dialog until a header field typed by the user is
 * fully marked and within bounds. SettleHeaderNumber relies on IsSettled and returns the number
 * through LeadingNumber, and both dialogs go through the installed dialog sets.
 */
#include "core/card_header_checks.h"

#include "core/correction_dialogs.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

// A typed text must begin with a digit: a letter would otherwise count as 0,
// which is a number some fields take.
bool IsSettled(const std::string& text, int low, int high) {
  // "B3" or "*" fail here, and "3B" fails on the next check because a field was left unmarked.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  if (text.find_first_of("B*") != std::string::npos) return false;
  int value = LeadingNumber(text);
  return value >= low && value <= high;
}

}  // namespace

bool DiffersFromSelection(const CardHeaderTexts& card, const CardSelection& selection) {
  return LeadingNumber(card.grade) != selection.grade ||
         LeadingNumber(card.department) != selection.department ||
         LeadingNumber(card.subject) != selection.subject;
}

bool ConfirmSelectionForCard(const CardHeaderTexts& card, const CardSelection& selection) {
  std::string text;
  // SchoolKind 0 leaves the department out of the message; otherwise it stands between grade and
  // subject, and the subject always prints two digits, so 3 shows as 03.
  if (SchoolKind == 0) {
    text = FormatText(
        "화면 선택 : %d학년 %02d과목\n\n카드 표기 : %s학년 %s과목\n\n카드 기록을 %d학년 "
        "%02d과목으로 수정할까요?",
        selection.grade, selection.subject, card.grade.c_str(), card.subject.c_str(),
        selection.grade, selection.subject);
  } else {
    text = FormatText(
        "화면 선택 : %d학년 %d학과 %02d과목\n\n카드 표기 : %s학년 %s학과 %s과목\n\n카드 기록을 "
        "%d학년 %d학과 %02d과목으로 수정할까요?",
        selection.grade, selection.department, selection.subject, card.grade.c_str(),
        card.department.c_str(), card.subject.c_str(), selection.grade, selection.department,
        selection.subject);
  }
  return Dialogs().AskYesNo(text, "수정 확인", MessageIcon::kNone);
}

std::optional<int> SettleHeaderNumber(std::string text, int low, int high, const char* caption,
                                      const char* prompt) {
  // The incoming text is checked first, so a settled header returns at once without a dialog; each
  // typed text replaces it and is checked again, and under the fallback correction dialogs an
  // unsettled text yields nothing.
  while (!IsSettled(text, low, high)) {
    std::optional<std::string> typed = Corrections().AskCardEdit(caption, prompt);
    if (!typed) return std::nullopt;
    text = *typed;
  }
  return LeadingNumber(text);
}

}  // namespace tallyo
