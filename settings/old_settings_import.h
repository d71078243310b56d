// The import of an old reader program's omr.ini into CARD.CFG: the action
// of the settings screen's fifth tab.
#pragma once

#include "core/file_path.h"
#include "settings/old_settings_records.h"
#include "settings/settings_model.h"

namespace tallyo {

// Where the old program keeps omr.ini inside the Wine prefix ($WINEPREFIX,
// else ~/.wine), under "Program Files" or "Program Files (x86)"; empty when
// neither folder is there.
FilePath OldProgramFolder();

// Asks to save pending changes, asks to go on, lets the user choose the
// file and writes the chosen records. True when CARD.CFG was opened and
// `settings` reloaded from it, so the screen shows what it now holds.
bool ImportOldSettings(SettingsModel& settings, const OldSettingsChoice& choice);

}  // namespace tallyo
