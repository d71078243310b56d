// The layouts of the printed card designs in the preset lists
// (settings/layout_presets.h): one layout record per list entry, written
// into the preset folder's layout text files at build time.
#pragma once

#include "core/card_kinds.h"
#include "core/layout_record.h"

namespace tallyo {

// The layout of preset `number` (1-based, as listed) of `kind`; an empty
// record for a number the list does not have.
LayoutRecord PresetLayout(CardKindId kind, int number);

// Lines of the reader the design is printed for: 12 (card readers), 24 or
// 48 (sheet readers); 0 for a number the list does not have.
int PresetReaderLines(CardKindId kind, int number);

}  // namespace tallyo
