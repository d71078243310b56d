// The three kinds of card the program reads, and everything that tells them
// apart: where their layout lives in CARD.CFG, how many of its bytes and
// items are in use, their names and captions, the settings screen's tables
// and what the reading screens and tools need to know. A new card kind is a
// new row here.
#pragma once

#include <span>

#include "core/layout_tables.h"

namespace tallyo {

// The row of kCardKinds; the values are the kind index CARD.CFG's users share.
enum class CardKindId { kStudent, kAnswerKey, kScore };
constexpr int kCardKindCount = 3;

// An item a reading screen lowers to `most` in its copy of the layout.
struct ItemBound {
  LayoutItem item;
  int most;
};

struct CardKind {
  CardKindId id;
  const char* name;           // "학생카드"
  int record;                 // CARD.CFG record number of the layout
  int bytes_in_use;           // bytes 0..bytes_in_use - 1 are loaded, saved and imported
  int item_count;             // layout items 1..item_count
  const char* preset_prefix;  // preset files are named prefix + number
  std::span<const LayoutItemText> items;      // items[N - 1] is layout item N
  std::span<const RecordSelector> settings;   // settings[i] is byte i
  std::span<const ItemBound> reading_bounds;  // counts beyond what the reading screen handles
  // The reading screen: its caption, which its main menu button shows too,
  // its designer name, the menu button's designer name and the start of the
  // tallyo.ini keys of its options.
  const char* screen_caption;      // "학생카드 읽기"
  const char* screen_name;         // "TFormVlCard2"
  const char* menu_button_name;    // "VlCard2"
  const char* options_key_prefix;  // "vl_card2_"
  // The kind's tab on the settings screen and its layout table.
  const char* settings_tab_caption;  // "학생카드 설정"
  const char* layout_table_name;     // "OvcTable2"
};

extern const CardKind kCardKinds[kCardKindCount];

constexpr int KindIndex(CardKindId id) {
  return static_cast<int>(id);
}

inline const CardKind& CardKindOf(CardKindId id) {
  return kCardKinds[KindIndex(id)];
}

}  // namespace tallyo
