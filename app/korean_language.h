// Qt's own texts - the standard buttons of the boxes, the file dialogs - in
// Korean whatever the locale of the machine: this is a Korean program.
#pragma once

class QCoreApplication;

namespace tallyo {

// Installs Qt's Korean translations (the qt6-translations-l10n package) into
// `app`, makes Korean the default locale and keeps Qt's own dialogs instead of
// the desktop's, whose language follows the machine. False when the Korean
// catalogue is not installed: Qt's texts then stay English.
bool UseKoreanLanguage(QCoreApplication& app);

}  // namespace tallyo
