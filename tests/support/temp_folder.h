// A fresh temporary folder, removed with everything in it at the end of the
// test; by default it also becomes ProgramFolder.
#pragma once

#include <string>
#include <string_view>

#include "core/file_path.h"

namespace tallyo::testing {

class TempFolder {
 public:
  // With `native_name`, the folder is a folder of that name (system bytes)
  // inside the fresh one, for names the program must survive.
  explicit TempFolder(bool as_program_folder = true, std::string_view native_name = {});
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending in "/".
  const FilePath& path() const { return path_; }
  // A file of the folder; `name` is a CP949 text like the program's own names.
  FilePath File(std::string_view name) const { return path_ + name; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;

 private:
  std::string root_;
  FilePath path_;
  FilePath saved_program_folder_;
  bool as_program_folder_;
};

}  // namespace tallyo::testing
