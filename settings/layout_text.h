// The layout text file: a card kind's layout record as text, so layouts can
// be kept, copied between schools and installed from the presets. One line
// per byte in use, byte 0 first, as "%-3d, pos %d" (value, 1-based
// position) ending in CR LF, then "[end]". Reading counts only the number
// before each line's first comma and the order of the lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_record.h"

namespace tallyo {

// The file's text for bytes 0 .. bytes_in_use - 1 of `record`.
std::string LayoutTextOf(const CardKind& kind, const LayoutRecord& record);

// What reading a layout text gives: the kind's bytes in use in order, or a
// message (CP949) saying why the text cannot be used.
struct LayoutTextReading {
  std::vector<uint8_t> bytes;
  std::string error;

  bool ok() const { return error.empty(); }
};

// Reads `text` as the file's lines are read: pieces of at most 239
// characters, each cut at its first CR or LF; a piece starting "[end]" ends
// the values. Values above 250 are ignored; the values must number exactly
// the kind's bytes in use. Each value is stored as its low eight bits.
LayoutTextReading ReadLayoutText(const CardKind& kind, std::string_view text);

}  // namespace tallyo
