/*
 * Splits omr.ini's bytes into at most 141 cleaned lines. It serves each line by its 1-based number
 * as text, as a leading number or as a comma list, and moves a 137-line middle-school file onto
 * the 140-line numbering.
 */
#include "settings/old_settings_lines.h"

#include "core/text_helpers.h"

namespace tallyo {
namespace {

bool IsRemoved(char c) {
  // Spaces are dropped inside a line too, so "1, 2" is stored as "1,2".
  return c == '\r' || c == '\n' || c == ' ' || c == '"';
}

}  // namespace

OldSettingsLines OldSettingsLines::Read(std::string_view text) {
  OldSettingsLines result;
  size_t pos = 0;
  // Reading stops once 141 lines are stored, so any longer file counts as 141 lines and fails both
  // school checks.
  while (pos < text.size() && result.count() < kMostOldLines) {
    std::string line;
    for (char c : NextLinePiece(text, pos, kMostOldLineChars)) {
      if (!IsRemoved(c)) line.push_back(c);
    }
    result.lines_.push_back(std::move(line));
  }
  return result;
}

const std::string& OldSettingsLines::Line(int k) const {
  static const std::string kNone;
  // A number out of range gets a shared empty string, so Value gives 0 for it and List gives an
  // empty list.
  if (k < 1 || k > count()) return kNone;
  return lines_[static_cast<size_t>(k - 1)];
}

int OldSettingsLines::Value(int k) const {
  return LeadingNumber(Line(k));
}

std::vector<int> OldSettingsLines::List(int k) const {
  std::vector<int> numbers;
  std::string_view rest = Line(k);
  while (static_cast<int>(numbers.size()) < kMostListNumbers) {
    size_t comma = rest.find(',');
    int value = LeadingNumber(rest.substr(0, comma));
    // The first field below 1 ends the list: "3,0,5" gives only {3}.
    if (value < 1) break;
    numbers.push_back(value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return numbers;
}

std::optional<std::string> OldSettingsLines::FitToSchool(bool high_school) {
  if (high_school) {
    if (count() == kHighSchoolOldLines) return std::nullopt;
    return "고등학교용 omr.ini 파일 아님 (정상=140행, 파일=" + std::to_string(count()) + "행)";
  }
  if (count() != kMiddleSchoolOldLines) {
    return "중학교용 omr.ini 파일 아님 (정상=137행, 파일=" + std::to_string(count()) + "행)";
  }
  // The class digits move to where the high-school file has them.
  lines_.resize(kHighSchoolOldLines);
  lines_[139 - 1] = lines_[136 - 1];
  lines_[140 - 1] = lines_[137 - 1];
  return std::nullopt;
}

}  // namespace tallyo
