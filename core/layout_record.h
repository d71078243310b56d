// A card layout as stored in CARD.CFG: 300 bytes, bytes 0..8 the layout
// settings (selector positions), then the layout items (core/layout_item.h).
#pragma once

#include <array>
#include <cstdint>

#include "core/layout_item.h"
#include "core/record_file.h"

namespace tallyo {

// The reader settings; the layouts' records are in the card kind table
// (core/card_kinds.h).
constexpr int kReaderSettingsRecord = 2;

// Where a field lies on one card: the values of its FieldItems.
struct FieldPlace {
  int column = 0;
  int line = 0;
  int skip_column = 0;
  int skip_line = 0;
};

struct LayoutRecord {
  std::array<uint8_t, kRecordSize> bytes{};

  int Setting(LayoutSetting setting) const { return bytes[static_cast<size_t>(setting.index)]; }
  // A layout item, an unsigned byte.
  int Item(LayoutItem item) const { return bytes[static_cast<size_t>(ItemByte(item))]; }
  void SetItem(LayoutItem item, int value) {
    bytes[static_cast<size_t>(ItemByte(item))] = static_cast<uint8_t>(value);
  }
  FieldPlace Field(const FieldItems& field) const {
    return {Item(field.column), Item(field.line), Item(field.skip_column), Item(field.skip_line)};
  }

  // Record `record_number` of CARD.CFG (zeros where the file has none).
  static LayoutRecord Load(int record_number) {
    LayoutRecord layout;
    ReadLayoutRecord(layout.bytes.data(), record_number);
    return layout;
  }
};

}  // namespace tallyo
