// Answers and scores as small integers, and their texts.
//  - answer set: bit k-1 for option k (1..5); 0 = no mark.
//  - score value: hundredths (12.34 -> 1234); -1 blank or invalid; -2..-7 the
//    absence kinds (core/absence.h).
//  - score in tenths: tenths of a point with the same negative codes.
// Texts come back as values, so a caller may hold any number of results.
#pragma once

#include <string>
#include <string_view>

namespace tallyo {

// Options whose digit (1..5) occurs anywhere in the text.
int AnswerSetFromDigits(std::string_view text);
// Exactly 5 characters: the option digits ascending, padded with spaces.
std::string AnswerSetToDigits(int answer_set);
// The option digits joined by commas, quoted when there are two or more.
std::string AnswerSetToCsv(int answer_set);
// "%14.4f" without trailing zeros, a trailing point or spaces: 12.5, 100, -3.25.
std::string FormatTrimmedNumber(double value);
// Score value (hundredths) of a typed number; never a code.
int ScoreFromText(std::string_view text);
// Score in tenths of a typed number.
int ScoreTenthsFromText(std::string_view text);
// Text of a score value: the number, an absence word, or "".
std::string ScoreToText(int score);
// Text of a score in tenths.
std::string ScoreTenthsToText(int tenths);
// Score value or code of a typed text: absence letters, bounds 0..90000, -1 otherwise.
int ScoreCodeFromText(std::string_view text);

}  // namespace tallyo
