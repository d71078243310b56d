// The settings file "omr.ini" of the reader program schools used before this
// one: a list of numbered lines, each value at a fixed line number. A file
// made for a middle school has 137 lines, one for a high school 140; both are
// read here in the high-school numbering.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyo {

// The most characters one line is read in; the rest of a longer line is
// read as the next line.
constexpr size_t kMostOldLineChars = 239;
// Reading stops once this many lines are stored, so a file that is far too
// long is still counted as one line too many.
constexpr int kMostOldLines = 141;
// Lines of the high-school and the middle-school file.
constexpr int kHighSchoolOldLines = 140;
constexpr int kMiddleSchoolOldLines = 137;
// A file longer than this holds no more lines that are read: every stored
// line takes at most its characters and a CR LF.
constexpr size_t kMostOldSettingsBytes = kMostOldLines * (kMostOldLineChars + 2);

class OldSettingsLines {
 public:
  // The lines of `text` (the file's bytes), each without its CR, LF, spaces
  // and double quotes.
  static OldSettingsLines Read(std::string_view text);

  int count() const { return static_cast<int>(lines_.size()); }
  // Line k (from 1); empty beyond the last.
  const std::string& Line(int k) const;

  // The whole number at the start of line k; 0 when it starts with none.
  int Value(int k) const;
  // The positive numbers of the comma-separated line k, up to the first
  // field that is not one, at most kMostListNumbers of them.
  std::vector<int> List(int k) const;
  static constexpr int kMostListNumbers = 15;

  // Checks the count against the school kind (1 high school, else middle
  // school) and brings a middle-school file to the high-school numbering.
  // The message for the user when the file is not for this school.
  std::optional<std::string> FitToSchool(bool high_school);

 private:
  std::vector<std::string> lines_;
};

}  // namespace tallyo
