// Logic texts (code page 949) and file paths to Qt strings and back.
#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "core/cp949.h"
#include "core/file_path.h"

namespace tallyo {

inline QString FromCp949(const std::string& text) {
  return QString::fromStdString(Cp949ToUtf8(text));
}

inline std::string ToCp949(const QString& text) {
  return Utf8ToCp949(text.toStdString());
}

// Paths go between Qt and the system without passing through CP949.
inline QString FromFilePath(const FilePath& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

inline FilePath ToFilePath(const QString& path) {
  return FilePath(QFile::encodeName(path).toStdString());
}

}  // namespace tallyo
