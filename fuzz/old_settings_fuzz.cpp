// libFuzzer target for the omr.ini import: any bytes, read for either school
// kind with every item checked, give records or a message and never a crash,
// a hang or a write out of bounds. The layout builders also run on every
// input whatever its line count, so they see all kinds of lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/old_settings_lines.h"
#include "settings/old_settings_records.h"

namespace {

// The reader record keeps everything but its six line settings, and those
// are positions in our selectors.
void CheckReader(const tallyo::RecordBytes& reader, const tallyo::RecordBytes& current) {
  constexpr uint8_t kChoices[] = {8, 2, 2, 3, 2, 2};
  for (size_t i = 0; i < reader.size(); ++i) {
    if (i < 6 ? reader[i] >= kChoices[i] : reader[i] != current[i]) std::abort();
  }
}

void Check(const tallyo::OldSettingsRecords& records, const tallyo::RecordBytes& current) {
  const bool any = records.reader || records.answer_key || records.student;
  const bool all = records.reader && records.answer_key && records.student;
  if (records.ok() != all || (!records.ok() && any)) std::abort();
  if (records.reader) CheckReader(*records.reader, current);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tallyo::RecordBytes current{};
  for (size_t i = 0; i < current.size(); ++i) current[i] = static_cast<uint8_t>(i * 13 + 1);
  const tallyo::OldSettingsChoice all{true, true, true};
  const tallyo::OldSettingsLines lines = tallyo::OldSettingsLines::Read(text);
  if (lines.count() > tallyo::kMostOldLines) std::abort();
  for (bool high_school : {false, true}) {
    Check(tallyo::ConvertOldSettings(text, high_school, all, current), current);
    Check(tallyo::BuildOldSettingsRecords(lines, high_school, all, current), current);
  }
  return 0;
}
