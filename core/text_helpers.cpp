/*
 * Byte-oriented string routines for field splitting, number parsing, line pieces and printf-style
 * formatting. The number parsers share one digit scanner that caps values at INT_MAX.
 */
#include "core/text_helpers.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>

namespace tallyo {

std::string SplitField(std::string_view text, char separator, int n) {
  constexpr size_t kMaxFieldLength = 491;
  if (n < 1) return "";
  int field = 1;
  std::string result;
  for (char c : text) {
    if (c == separator) {
      // The field ends at its closing separator, so nothing after it is scanned. For example,
      // "a,b,c" with n 2 gives "b".
      if (field == n) return result;
      ++field;
      continue;
    }
    // CR and LF are dropped anywhere, even inside the requested field.
    if (c == '\r' || c == '\n') continue;
    if (field == n && result.size() < kMaxFieldLength) result.push_back(c);
  }
  // This covers the last field, which has no closing separator. For "a,b,c", n 3 gives "c" and n 4
  // gives "".
  return field == n ? result : "";
}

int CharPosition(std::string_view text, char c) {
  size_t at = text.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

namespace {

int ParseLeadingDigits(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Capping each step at INT_MAX keeps value * 10 far from the long long limit, so a long run of
    // digits yields INT_MAX.
    value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
  }
  return static_cast<int>(value);
}

}  // namespace

int LeadingNumber(std::string_view text, int n) {
  if (n >= 100 || n <= 0) return 0;
  // Only the first n bytes are scanned: ("123abc", 2) gives 12.
  return ParseLeadingDigits(text.substr(0, std::min(text.size(), static_cast<size_t>(n))));
}

int LeadingNumber(std::string_view text) {
  return ParseLeadingDigits(text);
}

std::string_view NextLinePiece(std::string_view text, size_t& pos, size_t most) {
  size_t end = pos;
  while (end < text.size() && end - pos < most && text[end] != '\n') ++end;
  // A line end right at the end of a full piece is caught here: "abcd\n" with most 4 gives
  // "abcd\n".
  if (end < text.size() && text[end] == '\n') {
    ++end;
  } else if (end - pos == most) {
    if (text.substr(end, 1) == "\n") {
      end += 1;
    } else if (text.substr(end, 2) == "\r\n") {
      end += 2;
    }
  }
  std::string_view piece = text.substr(pos, end - pos);
  pos = end;
  return piece;
}

std::string FillChars(int n, char c) {
  return n > 0 ? std::string(n, c) : std::string();
}

void RemoveChar(std::string& text, char c) {
  std::erase(text, c);
}

void TrimTrailingChar(std::string& text, char c) {
  while (!text.empty() && text.back() == c) text.pop_back();
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::string FormatText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list copy;
  // The first vsnprintf call only measures the length and uses up its va_list, so it gets a copy.
  va_copy(copy, arguments);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // The size + 1 lets vsnprintf write its terminating NUL into the byte std::string keeps after
  // its contents. A negative length, meaning a format error, yields an empty string.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace tallyo
