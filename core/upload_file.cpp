/*
 * Finds the upload folder, builds timestamped file names and runs the save flow for upload CSV
 * files. SaveUploadFile asks through the installed dialogs, opens a TextFileWriter, remembers the
 * chosen folder under kFolderKey, and then lets the caller write the lines. SaveCardsAsUploadFile
 * adds the empty case and the completion notice on top of it.
 */
#include "core/upload_file.h"

#include "core/ini_file.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

constexpr const char* kFolderKey = "velmor_csv_file_path";

// The path without separators at its end.
FilePath WithoutTrailingSeparators(const FilePath& path) {
  std::string native = path.native();
  TrimTrailingChar(native, '/');
  return FilePath(std::move(native));
}

}  // namespace

FilePath UploadFolder() {
  // The folder is stored as the system names it, so any folder name survives.
  const std::string stored = ReadConfig(kFolderKey, "");
  FilePath folder(stored);
  // A blank entry, or a folder that no longer exists, falls back to the program's VELMOR folder.
  if (IsBlank(stored) || !IsFolderPresent(folder)) {
    folder = ProgramFolder + "VELMOR";
    if (!IsFolderPresent(folder)) CreateFolder(folder);
  }
  // Every separator at the end is dropped, so "/x/VELMOR/" becomes "/x/VELMOR"; callers add "/"
  // themselves.
  return WithoutTrailingSeparators(folder);
}

std::string UploadFileNameEnding(const std::tm& local_time) {
  char stamp[32];
  // 2011-05-02 at 14:35 gives "_20110502_1435.CSV", 18 bytes, well within the 32-byte array.
  std::strftime(stamp, sizeof stamp, "_%Y%m%d_%H%M.CSV", &local_time);
  return stamp;
}

std::tm LocalTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local_time{};
  // localtime_r writes into the caller's struct instead of a shared static one.
  localtime_r(&now, &local_time);
  return local_time;
}

std::optional<FilePath> SaveUploadFile(const FilePath& folder, std::string_view file_name,
                                       const std::function<void(TextFileWriter&)>& write_lines) {
  FileDialogRequest request;
  request.title = "저장할 파일명";
  request.filter = "CSV Files (*.CSV)";
  request.default_extension = "CSV";
  request.folder = folder;
  request.file_name = folder + "/" + std::string(file_name);
  std::optional<FilePath> path = Dialogs().AskSaveFile(request);
  if (!path) return std::nullopt;

  TextFileWriter writer(*path);
  if (!writer.Open()) return std::nullopt;
  // The folder is saved once the file opens and before its lines are written, so it is remembered
  // even when Finish later fails.
  WriteConfig(kFolderKey, WithoutTrailingSeparators(path->Folder()).native());
  write_lines(writer);
  if (!writer.Finish()) return std::nullopt;
  return path;
}

bool SaveCardsAsUploadFile(int card_count, std::string_view file_name, std::string_view unit,
                           const std::function<void(TextFileWriter&)>& write_lines) {
  // The folder is made ready even when there is nothing to save.
  const FilePath folder = UploadFolder();
  // Zero cards counts as success, which resets the screen without showing any dialog.
  if (card_count == 0) return true;
  const std::optional<FilePath> path = SaveUploadFile(folder, file_name, write_lines);
  if (!path) return false;
  ShowNotice(FormatText("%s\n\n위 파일에 %d %.*s 저장 완료", path->UserText().c_str(), card_count,
                        static_cast<int>(unit.size()), unit.data()));
  return true;
}

}  // namespace tallyo
