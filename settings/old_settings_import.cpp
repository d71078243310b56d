/*
 * Brings an old reader program's omr.ini into CARD.CFG. ImportOldSettings first offers to save
 * pending changes and asks whether to go on. It then lets the user pick the file, starting in the
 * old program's folder inside the Wine prefix. It reads only as much of the file as the line
 * reader can use and fits the lines to the school kind. It builds every chosen record before
 * writing any of them, and finally reloads the settings model from CARD.CFG.
 */
#include "settings/old_settings_import.h"

#include <cstdlib>
#include <string>

#include "core/files.h"
#include "core/layout_record.h"
#include "core/messages.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

constexpr const char kTitle[] = "카드리더기 설정 가져오기";

// The first kMostOldSettingsBytes of the file: all of it that is read.
std::string ReadHead(FILE* file) {
  // A shorter file shrinks the string to the bytes read, and an empty file gives an empty text.
  std::string text(kMostOldSettingsBytes, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  return text;
}

std::optional<FilePath> AskOldSettingsFile() {
  FileDialogRequest request;
  request.title = kTitle;
  request.filter = "Ini Files (*.ini);;All Files (*)";
  request.default_extension = "ini";
  request.folder = OldProgramFolder();
  // When no old program folder is found, the dialog offers the bare name omr.ini.
  request.file_name = request.folder.empty() ? FilePath("omr.ini") : request.folder + "/omr.ini";
  return Dialogs().AskOpenFile(request);
}

// Writes the records that were built; false after the first that fails.
bool WriteRecords(RecordFile& file, OldSettingsRecords& records) {
  // Holds a reference to each optional record, so the loop writes the records it was given.
  struct Written {
    std::optional<RecordBytes>& bytes;
    int record;
  };
  for (const Written& w : {Written{records.reader, kReaderSettingsRecord},
                           Written{records.answer_key, CardKindOf(CardKindId::kAnswerKey).record},
                           Written{records.student, CardKindOf(CardKindId::kStudent).record}}) {
    // Records that were not built are skipped. Writing goes reader, answer key, student, so a
    // failure leaves the earlier records written.
    if (w.bytes && file.WriteRecordFrom(w.record, w.bytes->data()) != 1) return false;
  }
  return true;
}

}  // namespace

FilePath OldProgramFolder() {
  FilePath prefix;
  // WINEPREFIX is used before HOME, and a variable set to an empty value counts as unset.
  if (const char* wine = std::getenv("WINEPREFIX"); wine && *wine) {
    prefix = FilePath(wine).WithoutTrailingSeparators();
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    prefix = FilePath(home).WithoutTrailingSeparators() + "/.wine";
  } else {
    return FilePath();
  }
  // "Program Files" is tried before "Program Files (x86)", and the first folder present is
  // returned.
  for (const char* program_files : {"/drive_c/Program Files", "/drive_c/Program Files (x86)"}) {
    FilePath folder = prefix + program_files + "/카드리더기";
    if (IsFolderPresent(folder)) return folder;
  }
  return FilePath();
}

bool ImportOldSettings(SettingsModel& settings, const OldSettingsChoice& choice) {
  // Whatever the user decides about pending changes, the import goes on to its own question.
  settings.AskSaveChanges();
  if (!AskQuestion(
          "판독기 및 카드 설정을 omr.ini 파일에서 가져옵니다.\n\n가능하면 CARD.CFG 파일을 백업 "
          "후 작업하십시오.\n\n작업을 진행할까요?",
          "확인")) {
    return false;
  }
  std::optional<FilePath> chosen = AskOldSettingsFile();
  if (!chosen || !IsFilePresent(*chosen)) return false;
  FilePtr file = OpenFileReporting(*chosen, "rt");
  if (!file) return false;
  OldSettingsLines lines = OldSettingsLines::Read(ReadHead(file.get()));
  file.reset();
  // Only school kind 1 reads the file as a high-school one; any other value reads it as a
  // middle-school one.
  const bool high_school = SchoolKind == 1;
  if (std::optional<std::string> wrong = lines.FitToSchool(high_school)) {
    ShowNotice(*wrong);
    return false;
  }

  // Every chosen record is built before any is written, so a file that is
  // refused changes nothing.
  RecordFile& config = CardConfig();
  config.Open();
  // When CARD.CFG cannot be opened, the function returns false without a message of its own.
  if (!config.is_open()) return false;
  RecordBytes reader{};
  // The current reader record is read so that the built record keeps the sensitivity byte and the
  // other bytes it does not set.
  if (choice.reader) config.ReadRecordInto(kReaderSettingsRecord, reader.data());
  OldSettingsRecords records = BuildOldSettingsRecords(lines, high_school, choice, reader);
  // A refused set of records writes nothing, because the && stops before WriteRecords.
  bool written = records.ok() && WriteRecords(config, records);
  config.Close();
  if (!records.ok()) {
    ShowNotice(records.error);
    return false;
  }
  if (!written) {
    ShowWarning(
        "카드리더기 설정을 CARD.CFG 에 쓰지 못했습니다.\n\n일부만 바뀌었을 수 있으니 파일을 "
        "확인한 뒤 다시 가져오십시오.");
  } else {
    ShowNotice("카드리더기 설정 가져오기 완료");
  }
  // What CARD.CFG now holds, after a failed write too.
  settings.LoadAllSettings();
  // Returns true even after a failed write, because the settings were reloaded from whatever
  // CARD.CFG now holds.
  return true;
}

}  // namespace tallyo
