// The records of CARD.CFG that an old reader program's omr.ini gives: the
// reader settings (record 2) and the answer-key and student layouts
// (records 3 and 4). Pure: the file's lines in, records or a message out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/record_file.h"
#include "settings/old_settings_lines.h"

namespace tallyo {

using RecordBytes = std::array<uint8_t, kRecordSize>;

// The items of "가져올 항목 선택" that are checked.
struct OldSettingsChoice {
  bool reader = true;      // "판독기 설정"
  bool answer_key = true;  // "정답카드 설정"
  bool student = true;     // "학생카드 설정"
};

// Either a message for the user (nothing is to be written) or the records
// of the chosen items.
struct OldSettingsRecords {
  std::string error;
  std::optional<RecordBytes> reader;
  std::optional<RecordBytes> answer_key;
  std::optional<RecordBytes> student;

  bool ok() const { return error.empty(); }
};

// Builds the chosen records from lines in the high-school numbering.
// `current_reader` is record 2 as stored; only its line settings change.
OldSettingsRecords BuildOldSettingsRecords(const OldSettingsLines& lines, bool high_school,
                                           const OldSettingsChoice& choice,
                                           const RecordBytes& current_reader);

// The whole conversion of a file's bytes: its lines, their count for the
// school kind, and the records.
OldSettingsRecords ConvertOldSettings(std::string_view text, bool high_school,
                                      const OldSettingsChoice& choice,
                                      const RecordBytes& current_reader);

}  // namespace tallyo
