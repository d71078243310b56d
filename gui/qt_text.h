// Logic texts (code page 949) to Qt strings and back.
#pragma once

#include <QString>
#include <string>

#include "core/cp949.h"

namespace tallyo {

inline QString FromCp949(const std::string& text) {
  return QString::fromStdString(Cp949ToUtf8(text));
}

inline std::string ToCp949(const QString& text) {
  return Utf8ToCp949(text.toStdString());
}

}  // namespace tallyo
