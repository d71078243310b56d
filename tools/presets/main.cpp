// preset_files PROGRAM_FOLDER: writes the layout text file of every preset
// (hak01.txt ... jum04.txt) into the preset folder of PROGRAM_FOLDER,
// creating that folder. Run by the build to fill the preset folder beside
// the program.
#include <cstdio>
#include <string>

#include "core/files.h"
#include "settings/layout_presets.h"
#include "settings/layout_text.h"
#include "tools/presets/preset_layouts.h"

namespace tallyo {
namespace {

bool WritePresetFile(const FilePath& path, const std::string& text) {
  FilePtr file(OpenSystemFile(path, "wb"));
  return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
         std::fflush(file.get()) == 0;
}

int WritePresetFiles(const FilePath& program_folder) {
  CreateFolder(program_folder + std::string(kPresetFolderName));
  for (CardKindId kind : {CardKindId::kStudent, CardKindId::kAnswerKey, CardKindId::kScore}) {
    for (const LayoutPreset& preset : PresetsOf(kind)) {
      const FilePath path = PresetFilePath(program_folder, kind, preset.number, "txt");
      if (!WritePresetFile(path,
                           LayoutTextOf(CardKindOf(kind), PresetLayout(kind, preset.number)))) {
        std::fprintf(stderr, "preset_files: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace
}  // namespace tallyo

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: preset_files PROGRAM_FOLDER\n");
    return 2;
  }
  return tallyo::WritePresetFiles(tallyo::FilePath(std::string(argv[1]) + "/"));
}
