// tallyo.ini: screen options and the last upload folder, all in section
// "CONFIG". Windows INI conventions: section and key names compare without
// regard to case; writing one key keeps every other line of the file.
#pragma once

#include <string>

#include "core/file_path.h"

namespace tallyo {

// The value of `key` in section "CONFIG" of tallyo.ini, or `default_value`.
std::string ReadConfig(const std::string& key, const std::string& default_value);
// Stores the value; the file is replaced whole (new file, then rename), so it
// is never left half written. A failed write is not reported.
void WriteConfig(const std::string& key, const std::string& value);

// The same on any INI file and section (used by the imports of other programs' files).
std::string ReadIniValue(const FilePath& path, const std::string& section, const std::string& key,
                         const std::string& default_value);
bool WriteIniValue(const FilePath& path, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace tallyo
