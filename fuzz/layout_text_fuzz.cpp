// libFuzzer target for the layout text reader: any bytes are read for every
// card kind without a crash, a hang or a read out of bounds; a text that is
// taken gives exactly the kind's bytes in use, and a layout of bytes the
// file can hold is written as a text that reads back as the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/layout_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const tallyo::CardKind& kind : tallyo::kCardKinds) {
    tallyo::LayoutTextReading reading = tallyo::ReadLayoutText(kind, text);
    if (!reading.ok()) {
      if (!reading.bytes.empty()) std::abort();
      continue;
    }
    if (reading.bytes.size() != static_cast<size_t>(kind.bytes_in_use)) std::abort();
    // Negative values wrap to bytes above 250, which a file cannot hold.
    if (std::any_of(reading.bytes.begin(), reading.bytes.end(), [](uint8_t b) { return b > 250; }))
      continue;
    tallyo::LayoutRecord record;
    std::copy(reading.bytes.begin(), reading.bytes.end(), record.bytes.begin());
    tallyo::LayoutTextReading back =
        tallyo::ReadLayoutText(kind, tallyo::LayoutTextOf(kind, record));
    if (!back.ok() || back.bytes != reading.bytes) std::abort();
  }
  return 0;
}
