// Korean text needs a font that holds Hangul: the names the screens ask for
// ("굴림") and the application default map to an installed Korean font.
#pragma once

#include <QString>

namespace tallyo {

// The installed Korean font family the program uses.
QString KoreanFontFamily();

// Maps "굴림"/"Gulim" to the Korean font and makes it the application font.
// Needs the QApplication.
void SetUpKoreanFonts();

}  // namespace tallyo
