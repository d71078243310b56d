// Cell texts of the reading screens' grids: code page 949 bytes from a card list, shown
// through Qt. Most cells are digits, which need no conversion.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "core/cp949.h"
#include "gui/qt_text.h"

namespace tallyo {

inline QString GridText(std::string_view cp949) {
  if (!IsAscii(cp949)) return FromCp949(std::string(cp949));
  return QString::fromLatin1(cp949.data(), static_cast<qsizetype>(cp949.size()));
}

}  // namespace tallyo
