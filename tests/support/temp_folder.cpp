/*
 * Makes a unique folder under the system temporary directory with mkdtemp, and a named folder
 * inside it when one is asked for. It can also stand in as ProgramFolder until the object is
 * destroyed. The destructor restores ProgramFolder and then deletes the whole tree. Write and Read
 * move whole files as binary bytes.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/settings.h"

namespace tallyo::testing {

TempFolder::TempFolder(bool as_program_folder, std::string_view native_name)
    : as_program_folder_(as_program_folder) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallyo-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  // Removal starts from root_, so a named inner folder goes with it.
  root_ = pattern;
  std::string path = pattern + "/";
  if (!native_name.empty()) {
    path += std::string(native_name) + "/";
    if (!std::filesystem::create_directory(path)) throw std::runtime_error("mkdir failed");
  }
  path_ = FilePath(path);
  if (as_program_folder_) {
    saved_program_folder_ = ProgramFolder;
    ProgramFolder = path_;
  }
}

TempFolder::~TempFolder() {
  if (as_program_folder_) ProgramFolder = saved_program_folder_;
  std::error_code ignored;
  // Gives the owner full access back in case a test took it away, so remove_all can delete the
  // contents. Errors are ignored.
  std::filesystem::permissions(path_.native(), std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(root_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& content) const {
  std::ofstream(File(name).native(), std::ios::binary) << content;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name).native(), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace tallyo::testing
