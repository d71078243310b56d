/*
 * Holds the option parsing and file handling that the card generator's commands share: strict
 * parsing of integers, of points with one decimal and of comma lists; loading one layout record
 * from a folder's CARD.CFG; and writing sheets with or without the sheets the file already holds.
 */
#include "tools/cardgen/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "core/files.h"
#include "core/record_file.h"

namespace tallyo::cardgen {

bool ParseInt(const char* text, long low, long high, int& value) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // The whole text must be a number, so "12x" and "" are refused. Because strtol saturates on
  // overflow, a huge value lands outside low..high and is refused too.
  if (end == text || *end != '\0' || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

std::optional<bool> ParseStackOption(const std::string& name, const char* value, int& count,
                                     uint64_t& seed, double& fault_fraction) {
  if (name == "--count") return ParseInt(value, 0, 100000, count);
  if (name == "--seed") {
    int number = 0;
    // The seed is read through an int, so it is limited to 0..2147483647 even though the field
    // holds 64 bits.
    if (!ParseInt(value, 0, 2147483647, number)) return false;
    seed = static_cast<uint64_t>(number);
    return true;
  }
  if (name == "--faults") {
    char* end = nullptr;
    const double share = std::strtod(value, &end);
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused.
    if (end == value || *end != '\0' || !(share >= 0 && share <= 1)) return false;
    fault_fraction = share;
    return true;
  }
  return std::nullopt;
}

bool ParseTenths(const std::string& text, int& tenths) {
  size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string decimal = point == std::string::npos ? "0" : text.substr(point + 1);
  auto digits = [](const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  };
  // "12" gives 120 and "12.5" gives 125. "12.", ".5" and "1.25" are refused, as is a whole part of
  // more than three digits.
  if (!digits(whole) || whole.size() > 3 || !digits(decimal) || decimal.size() != 1) return false;
  tenths = std::stoi(whole) * 10 + (decimal[0] - '0');
  return true;
}

std::vector<std::string> CommaFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool LoadLayout(const std::string& folder, CardKindId kind, LayoutRecord& layout) {
  const FilePath path(WithSlash(folder) + "CARD.CFG");
  if (!IsFilePresent(path)) {
    std::fprintf(stderr, "cardgen: %s is missing\n", path.c_str());
    return false;
  }
  RecordFile file(path, kRecordSize, layout.bytes.data());
  file.Open();
  const int record = CardKindOf(kind).record;
  // The record number comes from the card kind's entry, and only a result of 1 counts as read.
  const bool ok = file.ReadRecord(record) == 1;
  if (!ok) std::fprintf(stderr, "cardgen: %s has no layout record %d\n", path.c_str(), record);
  return ok;
}

int WriteSheets(const std::string& out, bool append, const std::vector<Sheet>& sheets) {
  std::vector<Sheet> all;
  if (append && IsFilePresent(FilePath(out))) {
    std::string error;
    if (!ReadSheetFile(out, all, error)) {
      std::fprintf(stderr, "cardgen: %s\n", error.c_str());
      return 1;
    }
  }
  all.insert(all.end(), sheets.begin(), sheets.end());
  if (!WriteSheetFile(out, all)) {
    std::fprintf(stderr, "cardgen: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace tallyo::cardgen
