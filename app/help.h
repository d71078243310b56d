// Help: "tallyo.chm" in the program folder with the desktop's handler, or the
// Korean help page beside the program (or the copy built into it) when
// nothing on this desktop opens that format. Failures are not reported.
#pragma once

#include <QString>

namespace tallyo {

// The file help opens: the .chm when it exists and a handler is there,
// otherwise "tallyo-help.html"; both in `folder` (ending in "/").
QString HelpFileToOpen(const QString& folder, bool chm_handler_available);

// True when the desktop names a default application for .chm files.
bool HasChmHandler();

// A copy of the built-in help page in the user's cache folder; "" when it
// cannot be written.
QString HelpPageCopy();

void OpenHelp();

}  // namespace tallyo
