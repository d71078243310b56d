#include "core/answer_values.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/absence.h"
#include "core/text_helpers.h"

namespace tallyo {
namespace {

constexpr int kOptionCount = 5;
constexpr int kLargestTypedScore = 90000;  // 900.00

bool HasOption(int answer_set, int option) {
  return (answer_set & (1 << (option - 1))) != 0;
}

int DigitValue(char c) {
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Value of the integer part (the text before the first point) times `scale`.
// LeadingNumber stops at INT_MAX, so a long run of digits cannot overflow here.
long long ScaledIntegerPart(std::string_view text, size_t point, int scale) {
  return static_cast<long long>(LeadingNumber(text.substr(0, point))) * scale;
}

int ClampToInt(long long value) {
  return static_cast<int>(std::min<long long>(value, INT_MAX));
}

std::string AbsenceWordOrEmpty(int code) {
  const AbsenceKind* kind = FindAbsenceKind(code);
  return kind != nullptr ? kind->word : "";
}

}  // namespace

int AnswerSetFromDigits(std::string_view text) {
  int answer_set = 0;
  for (char c : text) {
    if (c >= '1' && c <= '0' + kOptionCount) answer_set |= 1 << (c - '1');
  }
  return answer_set;
}

std::string AnswerSetToDigits(int answer_set) {
  std::string digits;
  for (int option = 1; option <= kOptionCount; ++option) {
    if (HasOption(answer_set, option)) digits += static_cast<char>('0' + option);
  }
  digits.resize(kOptionCount, ' ');
  return digits;
}

std::string AnswerSetToCsv(int answer_set) {
  std::string joined;
  int count = 0;
  for (int option = 1; option <= kOptionCount; ++option) {
    if (!HasOption(answer_set, option)) continue;
    if (count++ > 0) joined += ',';
    joined += static_cast<char>('0' + option);
  }
  return count >= 2 ? "\"" + joined + "\"" : joined;
}

std::string FormatTrimmedNumber(double value) {
  // "%f" of the largest double needs 309 digits before the point.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%14.4f", value);
  std::string text = buffer;
  TrimTrailingChar(text, '0');
  TrimTrailingChar(text, '.');
  RemoveChar(text, ' ');
  return text;
}

int ScoreFromText(std::string_view text) {
  const size_t point = text.find('.');
  long long score = ScaledIntegerPart(text, point, 100);
  if (point != std::string_view::npos) {
    if (point + 1 < text.size()) score += DigitValue(text[point + 1]) * 10;
    if (point + 2 < text.size()) score += DigitValue(text[point + 2]);
  }
  return ClampToInt(score);
}

int ScoreTenthsFromText(std::string_view text) {
  const size_t point = text.find('.');
  long long tenths = ScaledIntegerPart(text, point, 10);
  if (point != std::string_view::npos && point + 1 < text.size()) {
    tenths += DigitValue(text[point + 1]);
  }
  return ClampToInt(tenths);
}

std::string ScoreToText(int score) {
  if (score >= 0) return FormatTrimmedNumber(score * 0.01);
  return AbsenceWordOrEmpty(score);
}

std::string ScoreTenthsToText(int tenths) {
  if (tenths >= 0) return FormatTrimmedNumber(tenths * 0.1);
  return AbsenceWordOrEmpty(tenths);
}

int ScoreCodeFromText(std::string_view text) {
  std::string compact(text);
  RemoveChar(compact, ' ');
  if (compact.empty()) return -1;

  // One letter of a typed text names an absence kind, wherever it stands.
  if (const AbsenceKind* kind = AbsenceKindNamedIn(compact)) return kind->code;

  int score = ScoreFromText(compact);
  // From 100 points on a hundredths digit is dropped once the tenths digit is
  // set (100.55 is 100.5); 100.05 keeps it.
  if (score / 100 >= 100 && score % 100 >= 10) score = score % 100 / 10 * 10 + score / 100 * 100;
  if (score < 0 || score > kLargestTypedScore) return -1;
  return score;
}

}  // namespace tallyo
