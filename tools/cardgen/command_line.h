// What the card generator's commands share: reading option values, loading a
// layout from a program folder and writing the sheets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_record.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// A whole decimal number in low..high.
bool ParseInt(const char* text, long low, long high, int& value);

// The options every stack command takes: --count (0..100000), --seed and
// --faults (a share 0..1). Nothing when `name` is none of them, else whether
// its value was good.
std::optional<bool> ParseStackOption(const std::string& name, const char* value, int& count,
                                     uint64_t& seed, double& fault_fraction);
template <typename StackOptions>
std::optional<bool> ParseStackOption(const std::string& name, const char* value,
                                     StackOptions& options) {
  return ParseStackOption(name, value, options.count, options.seed, options.fault_fraction);
}

// Points with at most one decimal ("12", "12.5") in tenths, at most 999.9.
bool ParseTenths(const std::string& text, int& tenths);

// The comma-separated fields of a text ("a,,b" gives a, "" and b).
std::vector<std::string> CommaFields(const std::string& text);

// The folder name with a '/' at its end.
std::string WithSlash(std::string folder);

// The layout of `kind` from CARD.CFG of `folder`; false after a message on
// standard error.
bool LoadLayout(const std::string& folder, CardKindId kind, LayoutRecord& layout);

// Writes `sheets` as the sheet file `out`, after the sheets it holds with
// `append`. The command's exit status: 0, or 1 after a message.
int WriteSheets(const std::string& out, bool append, const std::vector<Sheet>& sheets);

}  // namespace tallyo::cardgen
