// A fresh temporary folder, removed with everything in it at the end of the
// test; by default it also becomes ProgramFolder.
#pragma once

#include <string>

namespace tallyo::testing {

class TempFolder {
 public:
  explicit TempFolder(bool as_program_folder = true);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending in "/".
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
  std::string saved_program_folder_;
  bool as_program_folder_;
};

}  // namespace tallyo::testing
