// Small routines on code page 949 byte strings; positions and lengths count bytes.
#pragma once

#include <string>
#include <string_view>

namespace tallyo {

// The n-th (1-based) field between `separator` characters, CR and LF left out,
// at most 491 bytes of it kept; "" when the text has fewer than n fields.
std::string SplitField(std::string_view text, char separator, int n);

// 1-based position of the first `c` in text, 0 when absent.
int CharPosition(std::string_view text, char c);

// Decimal value of the first n bytes of text: leading spaces skipped, then
// digits up to the first other byte; 0 without digits and whenever n >= 100.
// Values too large for an int stop growing at the int's largest value.
int LeadingNumber(std::string_view text, int n);
// The same over the whole text (the "numeric value" of a field).
int LeadingNumber(std::string_view text);

// The next line of `text` from `pos`, as a text file is read in pieces of
// at most `most` characters: up to and including its LF; a longer line goes
// on in the next piece, and a line end right after a full piece belongs to
// that piece. `pos` moves past what is returned.
std::string_view NextLinePiece(std::string_view text, size_t& pos, size_t most);

// n copies of c (an empty text for n <= 0).
std::string FillChars(int n, char c);

// Removes every occurrence of c.
void RemoveChar(std::string& text, char c);

// Removes occurrences of c from the end of the text.
void TrimTrailingChar(std::string& text, char c);

// True for an empty text and for one of spaces only.
bool IsBlank(std::string_view text);

// printf into a string (messages with %d, %02d and %s placeholders).
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tallyo
