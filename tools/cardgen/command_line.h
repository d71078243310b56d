// What every cardgen command reads from its command line: numbers, points,
// comma-separated lists and the layout of a program folder.
#pragma once

#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_record.h"

namespace tallyo::cardgen {

// A decimal integer within low..high and nothing else.
bool ParseInt(const char* text, long low, long high, int& value);

// Points with at most one decimal ("12", "12.5") in tenths; false for
// anything else.
bool ParseTenths(const std::string& text, int& tenths);

// The comma-separated fields of a text ("a,,b" gives a, "" and b).
std::vector<std::string> CommaFields(const std::string& text);

// The folder name ending in '/'.
std::string WithSlash(std::string folder);

// The kind's layout from FOLDER's CARD.CFG; false (after a message on
// standard error) when the file or the record is missing.
bool LoadLayout(const std::string& folder, CardKindId kind, LayoutRecord& layout);

}  // namespace tallyo::cardgen
