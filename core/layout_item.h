// Layout items by name instead of by number. An item is only ever named
// through a LayoutItem, so a bare number cannot be taken for one; the kinds'
// named items are in core/layout_items.h.
#pragma once

#include <array>
#include <cstddef>

namespace tallyo {

// Layout item N of a card layout (1-based, row N of its settings table).
struct LayoutItem {
  int number;

  friend constexpr bool operator==(LayoutItem, LayoutItem) = default;
};

// A layout setting: byte `index` (0..8) of a layout record, the position
// chosen in one selector of the kind's settings tab.
struct LayoutSetting {
  int index;
};

// Bytes 0..8 of a layout record are its settings, bytes 9..13 are carried
// along unused, and the items follow.
constexpr int kFirstItemByte = 14;

// The record byte that holds an item: the one place that knows item N is
// byte N + 13.
constexpr int ItemByte(LayoutItem item) {
  return item.number + kFirstItemByte - 1;
}

// The item `count` rows further down the table than `item`.
constexpr LayoutItem ItemAfter(LayoutItem item, int count) {
  return {item.number + count};
}

// A single mark: the items of its column and line.
struct CellItems {
  LayoutItem column;
  LayoutItem line;
};

// A field of digits or marks: its first mark position and how many columns
// and lines are left out between neighbouring positions.
struct FieldItems {
  LayoutItem column;
  LayoutItem line;
  LayoutItem skip_column;
  LayoutItem skip_line;
};

// The first mark position of a field.
constexpr CellItems StartOf(const FieldItems& field) {
  return {field.column, field.line};
}

// Item 1 of every kind, "카드 전체 칼럼수": the timing marks of the whole card.
inline constexpr LayoutItem kCardColumnsItem{1};

// The four items of a field starting at `first`, in the order start column,
// start line, Skip칼럼, Skip라인.
constexpr FieldItems FieldFrom(LayoutItem first) {
  return {first, ItemAfter(first, 1), ItemAfter(first, 2), ItemAfter(first, 3)};
}

// N successive items from `first`.
template <size_t N>
constexpr std::array<LayoutItem, N> ItemRun(LayoutItem first) {
  std::array<LayoutItem, N> items{};
  for (size_t i = 0; i < N; ++i) items[i] = ItemAfter(first, static_cast<int>(i));
  return items;
}

// N cells whose column and line items follow each other from `first`.
template <size_t N>
constexpr std::array<CellItems, N> CellRun(LayoutItem first) {
  std::array<CellItems, N> cells{};
  for (size_t i = 0; i < N; ++i) {
    cells[i] = {ItemAfter(first, 2 * static_cast<int>(i)),
                ItemAfter(first, 2 * static_cast<int>(i) + 1)};
  }
  return cells;
}

}  // namespace tallyo
