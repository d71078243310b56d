// What the bytes of the CARD.CFG layout records and of the reader settings
// record mean, and the texts under which the settings screen shows them. The
// settings screen, the layout text files, the presets and the decoders all
// work from this one set of tables; core/card_kinds.h says which belong to
// which card kind.
#pragma once

#include <span>

#include "core/layout_items.h"

namespace tallyo {

// A drop-down list whose chosen position is the value of one record byte.
struct RecordSelector {
  const char* name;                      // the widget's name
  const char* label;                     // caption beside it; "" when it has none
  const char* hint;                      // "" when it has none
  std::span<const char* const> entries;  // entries[v] is shown for the byte value v
};

extern const RecordSelector kStudentLayoutSettings[9];
extern const RecordSelector kAnswerKeyLayoutSettings[9];
extern const RecordSelector kScoreLayoutSettings[8];

// The reader settings record (record 2): selector i is byte i (type, port,
// speed, parity, data bits, stop bits, sensor sensitivity).
extern const RecordSelector kReaderSettingSelectors[7];

}  // namespace tallyo
