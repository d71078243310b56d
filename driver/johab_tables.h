// Johab codes of the KS X 1001 Hangul letters, in KS X 1001 code order.
// The definitions are generated at build time from the C library's converters.
#pragma once

#include <cstdint>

namespace varnel {

constexpr int kJohabSyllableCount = 2350;  // rows 0xB0..0xC8, 94 per row
constexpr int kJohabLetterCount = 51;      // 0xA4A1..0xA4D3

// Ascending, like the KS X 1001 codes they belong to.
extern const uint16_t kJohabSyllables[kJohabSyllableCount];
extern const uint16_t kJohabLetters[kJohabLetterCount];

}  // namespace varnel
