// The printed card designs a school can install instead of typing a layout:
// for each card kind a fixed list, each design with a picture (.jpg) and a
// layout text file (.txt) in the folder "카드설정파일" beside the program,
// named by the kind's preset prefix and the design's number ("hak01.txt").
#pragma once

#include <span>
#include <string_view>

#include "core/card_kinds.h"
#include "core/file_path.h"

namespace tallyo {

// The preset folder's name inside the program folder (CP949).
inline constexpr std::string_view kPresetFolderName = "카드설정파일";

struct LayoutPreset {
  int number;        // 1-based; the position in the list and the file number
  const char* text;  // CP949, what the list shows after the number
};

// The kind's presets in list order.
std::span<const LayoutPreset> PresetsOf(CardKindId kind);

// The preset's file name, e.g. "hak03.jpg" for `extension` "jpg" (CP949).
std::string PresetFileName(CardKindId kind, int number, std::string_view extension);

// The preset's file in the preset folder of `program_folder` (ending in "/").
FilePath PresetFilePath(const FilePath& program_folder, CardKindId kind, int number,
                        std::string_view extension);

}  // namespace tallyo
