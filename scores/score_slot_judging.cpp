/*
 * Turns one student's marked score digits into a value in hundredths by testing a fixed order of
 * cases, with the meaning of zeros taken from the two layout settings that ZeroMarkingsOf reads;
 * ScoreMarksText renders the raw marks for the fault box.
 */
#include "scores/score_slot_judging.h"

#include "core/layout_items.h"

namespace tallyo {
namespace {

constexpr int kDoubleZeroMarking = 1;  // "00 으로 표기"
// 100 points in hundredths.
constexpr int kHundredPoints = 10000;

int DigitValue(char c) {
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

ZeroMarkings ZeroMarkingsOf(const LayoutRecord& layout) {
  return {layout.Setting(score_items::kHundredMarkingSetting) == kDoubleZeroMarking,
          layout.Setting(score_items::kZeroMarkingSetting) == kDoubleZeroMarking};
}

int JudgeScoreSlot(const ScoreSlotMarks& marks, const ZeroMarkings& markings) {
  const char tens = marks.integer[0];
  const char units = marks.integer[1];
  // A marked decimal 5 gives 50 hundredths; a blank or '*' gives 0, and a '*' is refused on the
  // next line anyway.
  const int tenths = DigitValue(marks.decimal) * 10;
  // The first row that matches decides.
  if (tens == '*' || units == '*' || marks.decimal == '*') return kFaultyScoreMarks;
  if (marks.hundred) return kHundredPoints;
  if (tens == ' ' && units == ' ') return marks.decimal == ' ' ? -1 : kFaultyScoreMarks;
  if (tens == '0' && units == '0') return markings.double_zero_is_hundred ? kHundredPoints : tenths;
  if ((tens == '0' && units == ' ') || (tens == ' ' && units == '0')) {
    return markings.zero_needs_double_zero ? kFaultyScoreMarks : tenths;
  }
  // Only a marked tens digit over a blank units digit is faulty here; otherwise tens '8', units
  // '7', decimal '5' give (80 + 7) * 100 + 50 = 8750.
  if (units == ' ') return kFaultyScoreMarks;
  // A blank tens digit counts as nothing.
  return (DigitValue(tens) * 10 + DigitValue(units)) * 100 + tenths;
}

std::string ScoreMarksText(const ScoreSlotMarks& marks) {
  std::string text(marks.integer.begin(), marks.integer.end());
  if (marks.decimal != ' ') text.append(",").push_back(marks.decimal);
  return text;
}

}  // namespace tallyo
