// The layout text files on the settings screen: a card kind's layout is
// replaced from such a file (the import button and the presets) or written
// to one (the export button). Both work on CARD.CFG, so they first offer to
// save what the screen has changed.
#pragma once

#include "core/card_kinds.h"
#include "core/file_path.h"
#include "settings/settings_model.h"

namespace tallyo {

// Replaces the kind's layout bytes in CARD.CFG by the values of the layout
// text file at `path` and reloads `settings`. A missing file ends silently;
// a file that cannot be used, or a CARD.CFG that cannot be written, is
// reported and leaves CARD.CFG as it was. True when the layout was replaced
// and the settings reloaded, so the screen is to show them again.
bool ImportLayoutText(SettingsModel& settings, CardKindId kind, const FilePath& path);

// The import button: asks whether to go on, lets the user choose the file
// and imports it as ImportLayoutText does.
bool ImportLayoutFromFile(SettingsModel& settings, CardKindId kind);

// The export button: writes the kind's layout as CARD.CFG holds it to a
// file the user chooses.
void ExportLayoutToFile(SettingsModel& settings, CardKindId kind);

}  // namespace tallyo
