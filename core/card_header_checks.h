// The checks of a card's header that the student and score card screens ask
// the same way: whether the card names the grade, department and subject the
// screen was set to ("수정 확인"), and the repair of a class or number typed
// in place of faulty marks.
#pragma once

#include <optional>
#include <string>

#include "core/card_selection.h"

namespace tallyo {

// The header texts as read: a digit, 'B' for no mark, '*' for several.
struct CardHeaderTexts {
  const std::string& grade;
  const std::string& department;
  const std::string& subject;
};

// True when the numeric value of the grade, department or subject text
// differs from the screen's.
bool DiffersFromSelection(const CardHeaderTexts& card, const CardSelection& selection);

// "수정 확인": the card's grade, department (high schools) and subject beside
// the screen's; true when the user takes the card under the screen's.
bool ConfirmSelectionForCard(const CardHeaderTexts& card, const CardSelection& selection);

// Asks through the edit dialog with `caption` and `prompt` until the text is
// a number within low..high: all marked (no 'B' or '*') and beginning with a
// digit. The number; nothing when the user cancels.
std::optional<int> SettleHeaderNumber(std::string text, int low, int high, const char* caption,
                                      const char* prompt);

}  // namespace tallyo
