// OmrHanComb: one Hangul letter from the mark positions of its initial
// consonant, vowel and final consonant, as a KS X 1001 (code page 949) code.
//
// The three positions give the 5-bit components of a Johab code; the letter
// is the KS X 1001 syllable or single letter with that Johab code.
#include <algorithm>
#include <cstdint>

#include "johab_tables.h"
#include "varnel.h"

namespace varnel {
namespace {

constexpr int kPositions = 21;  // mark positions 0..20; "none" is -1

// Johab components per mark position; entry 0 is for "none" (-1).
const uint8_t kInitials[kPositions + 1] = {1,  2,  4,  5,  7, 8, 9,  11, 13, 14, 16,
                                           17, 18, 19, 20, 3, 6, 10, 12, 15, 1,  1};
const uint8_t kMedials[kPositions + 1] = {1, 3, 5,  7,  11, 13, 19, 20, 26, 27, 29,
                                          4, 6, 10, 12, 14, 18, 21, 23, 28, 15, 22};
const uint8_t kFinals[kPositions + 1] = {1,  2,  5,  8,  9, 17, 19, 21, 23, 24, 25,
                                         26, 27, 28, 29, 3, 22, 22, 22, 1,  1,  1};

bool IsPosition(int32_t argument) {
  return argument >= -1 && argument < kPositions;
}

int32_t Write(char* text, int32_t result, char first, char second) {
  if (text != nullptr) {
    text[0] = first;
    text[1] = second;
  }
  return result;
}

// KS X 1001 code of the letter with this Johab code, or 0 if there is none.
int32_t LetterCode(uint16_t johab) {
  const uint16_t* end = kJohabSyllables + kJohabSyllableCount;
  const uint16_t* found = std::lower_bound(kJohabSyllables, end, johab);
  if (found != end && *found == johab) {
    const int32_t p = static_cast<int32_t>(found - kJohabSyllables);
    return (0xB0 + p / 94) * 256 + 0xA1 + p % 94;
  }
  const uint16_t* letters_end = kJohabLetters + kJohabLetterCount;
  const uint16_t* letter = std::find(kJohabLetters, letters_end, johab);
  if (letter != letters_end) return 0xA4A1 + static_cast<int32_t>(letter - kJohabLetters);
  return 0;
}

}  // namespace
}  // namespace varnel

extern "C" int32_t OmrHanComb(char* text, int32_t initial, int32_t medial, int32_t final_) {
  using namespace varnel;
  if (text != nullptr) text[2] = '\0';
  if (initial == -2 || medial == -2 || final_ == -2) return Write(text, -1, '*', '*');
  if (initial == -1 && medial == -1 && final_ == -1) return Write(text, 0, ' ', ' ');
  // Positions beyond the tables cannot form a letter.
  if (!IsPosition(initial) || !IsPosition(medial) || !IsPosition(final_)) {
    return Write(text, -2, '?', '?');
  }
  const uint16_t johab = static_cast<uint16_t>(0x8000 + kInitials[initial + 1] * 1024 +
                                               kMedials[medial + 1] * 32 + kFinals[final_ + 1]);
  const int32_t code = LetterCode(johab);
  if (code == 0) return Write(text, -2, '?', '?');
  return Write(text, code, static_cast<char>(code >> 8), static_cast<char>(code & 0xFF));
}
