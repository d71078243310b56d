// A card layout as stored in CARD.CFG: 300 bytes, bytes 0..8 the layout
// settings (selector positions), layout item N at byte N + 13.
#pragma once

#include <array>
#include <cstdint>

#include "core/record_file.h"

namespace tallyo {

constexpr int kReaderSettingsRecord = 2;
constexpr int kAnswerKeyLayoutRecord = 3;
constexpr int kStudentLayoutRecord = 4;
constexpr int kScoreLayoutRecord = 7;

struct LayoutRecord {
  std::array<uint8_t, kRecordSize> bytes{};

  // Layout setting stored in byte `index` (0..8).
  int Setting(int index) const { return bytes[static_cast<size_t>(index)]; }
  // Layout item n (1-based), an unsigned byte.
  int Item(int n) const { return bytes[static_cast<size_t>(n + 13)]; }
  void SetItem(int n, int value) {
    bytes[static_cast<size_t>(n + 13)] = static_cast<uint8_t>(value);
  }

  // Record `record_number` of CARD.CFG (zeros where the file has none).
  static LayoutRecord Load(int record_number) {
    LayoutRecord layout;
    ReadLayoutRecord(layout.bytes.data(), record_number);
    return layout;
  }
};

}  // namespace tallyo
