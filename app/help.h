// Help: "tallyo.chm" in the program folder with the desktop's handler, or the
// Korean help page beside the program (or the copy built into it) when
// nothing on this desktop opens that format: in the desktop's browser, or in
// a window of the program when there is none. Failures are not reported.
#pragma once

#include <QString>

class QWidget;

namespace tallyo {

// The file help opens: the .chm when it exists and a handler is there,
// otherwise "tallyo-help.html"; both in `folder` (ending in "/").
QString HelpFileToOpen(const QString& folder, bool chm_handler_available);

// True when the desktop names a default application for files of
// `mime_type` ("application/vnd.ms-htmlhelp" for .chm, "text/html").
bool HasDefaultApplication(const QString& mime_type);

// A copy of the built-in help page in the user's cache folder; "" when it
// cannot be written.
QString HelpPageCopy();

// Opens help; a help window of the program belongs to `owner`.
void OpenHelp(QWidget* owner);

}  // namespace tallyo
