/*
 * Reads and writes single keys of INI files held as lists of lines, reading the file afresh on
 * each call. Both directions walk the lines, tracking whether the last header names the wanted
 * section. A write replaces or inserts one line, then writes the whole list to a sibling file that
 * is renamed over the old one. ReadConfig and WriteConfig apply this to section CONFIG of
 * tallyo.ini in the program folder.
 */
#include "core/ini_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/settings.h"

namespace tallyo {
namespace {

std::string_view Trim(std::string_view text) {
  const char* kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Only ASCII letters fold, so Korean or other multibyte names must match byte for byte.
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// "[name]" gives name; any other line nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// "key=value" gives key; comments and lines without '=' nothing.
std::optional<std::string_view> KeyName(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(trimmed.substr(0, equals));
}

std::string ValueOf(std::string_view line) {
  // Only reached for lines KeyName accepted, so '=' is present. One pair of matching quotes is
  // removed: " 'x' " gives x, while "'x" stays as it is.
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::vector<std::string> ReadLinesQuietly(const FilePath& path) {
  FilePtr file(OpenSystemFile(path, "rb"));
  // A missing or unreadable file counts as empty: reading returns the default, and writing creates
  // the file with just the section and the key.
  return file ? SplitLines(ReadAll(file.get())) : std::vector<std::string>();
}

FilePath ConfigPath() {
  return ProgramFolder + "tallyo.ini";
}

}  // namespace

std::string ReadIniValue(const FilePath& path, const std::string& section, const std::string& key,
                         const std::string& default_value) {
  bool in_section = false;
  for (const std::string& line : ReadLinesQuietly(path)) {
    // Every header resets in_section, so a repeated section name is searched again, and the first
    // matching key in any of them wins.
    if (auto name = SectionName(line)) {
      in_section = EqualsNoCase(*name, section);
    } else if (in_section) {
      auto name_of_key = KeyName(line);
      if (name_of_key && EqualsNoCase(*name_of_key, key)) return ValueOf(line);
    }
  }
  return default_value;
}

bool WriteIniValue(const FilePath& path, const std::string& section, const std::string& key,
                   const std::string& value) {
  std::vector<std::string> lines = ReadLinesQuietly(path);
  const std::string new_line = key + "=" + value;
  std::optional<size_t> section_end;  // index after the last line of the section
  bool in_section = false;
  bool written = false;
  // Stops at the first match, so later duplicates of the key keep their old values.
  for (size_t i = 0; i < lines.size() && !written; ++i) {
    if (auto name = SectionName(lines[i])) {
      in_section = EqualsNoCase(*name, section);
      if (in_section) section_end = i + 1;
      continue;
    }
    if (!in_section) continue;
    auto name_of_key = KeyName(lines[i]);
    if (name_of_key && EqualsNoCase(*name_of_key, key)) {
      lines[i] = new_line;
      written = true;
    } else if (!Trim(lines[i]).empty()) {
      section_end = i + 1;
    }
  }
  if (!written) {
    if (section_end) {
      // Example: lines "[CONFIG]", "a=1", "", "[X]" with key b give section_end 2, so b=... goes
      // between a=1 and the blank line.
      lines.insert(lines.begin() + static_cast<long>(*section_end), new_line);
    } else {
      lines.push_back("[" + section + "]");
      lines.push_back(new_line);
    }
  }
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";

  // Write a sibling file and rename it over the old one.
  const FilePath temp_path = path + ".new";
  FilePtr file(OpenSystemFile(temp_path, "wb"));
  if (!file) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
            std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
  // release() hands the FILE to fclose, so FilePtr does not close it a second time; a failed close
  // also fails the write.
  ok = (std::fclose(file.release()) == 0) && ok;
  if (!ok || !ReplaceFile(temp_path, path)) {
    RemoveFile(temp_path);
    return false;
  }
  return true;
}

std::string ReadConfig(const std::string& key, const std::string& default_value) {
  return ReadIniValue(ConfigPath(), "CONFIG", key, default_value);
}

void WriteConfig(const std::string& key, const std::string& value) {
  WriteIniValue(ConfigPath(), "CONFIG", key, value);
}

}  // namespace tallyo
