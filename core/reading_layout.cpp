#include "core/reading_layout.h"

#include <algorithm>

namespace tallyo {

void ClampForReading(LayoutRecord& layout, CardKindId kind) {
  for (const ItemBound& bound : CardKindOf(kind).reading_bounds) {
    layout.SetItem(bound.item, std::min(layout.Item(bound.item), bound.most));
  }
}

LayoutRecord LoadForReading(CardKindId kind) {
  LayoutRecord layout = LayoutRecord::Load(CardKindOf(kind).record);
  ClampForReading(layout, kind);
  return layout;
}

}  // namespace tallyo
