#include "settings/layout_text_files.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/files.h"
#include "core/layout_record.h"
#include "core/messages.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"
#include "settings/layout_text.h"

namespace tallyo {
namespace {

// The operation was not done because CARD.CFG could not be read or written
// (the record file has said why when it could not be opened).
void WarnNotImported(const CardKind& kind) {
  ShowWarning(
      FormatText("%s 설정을 가져오지 못했습니다.\n\nCARD.CFG 를 확인한 뒤 다시 "
                 "가져오십시오.",
                 kind.name));
}

void WarnNotExported(const CardKind& kind) {
  ShowWarning(
      FormatText("%s 설정을 내보내지 못했습니다.\n\nCARD.CFG 를 확인한 뒤 다시 "
                 "내보내십시오.",
                 kind.name));
}

// CARD.CFG's whole record of the kind's layout; nothing when the file could
// not be opened or does not hold the record.
std::optional<LayoutRecord> ReadStoredLayout(const CardKind& kind) {
  RecordFile& file = CardConfig();
  LayoutRecord layout;
  file.Open();
  bool whole = file.is_open() && file.ReadRecordInto(kind.record, layout.bytes.data()) == 1;
  file.Close();
  if (!whole) return std::nullopt;
  return layout;
}

// Sets bytes 0 .. bytes.size() - 1 of the kind's record, keeping the rest;
// false when CARD.CFG could not be opened or written.
bool StoreLayoutBytes(const CardKind& kind, const std::vector<uint8_t>& bytes) {
  RecordFile& file = CardConfig();
  // A record the file does not hold yet is written with zeros beyond the values.
  LayoutRecord layout;
  file.Open();
  bool stored = false;
  if (file.is_open()) {
    file.ReadRecordInto(kind.record, layout.bytes.data());
    std::copy(bytes.begin(), bytes.end(), layout.bytes.begin());
    stored = file.WriteRecordFrom(kind.record, layout.bytes.data()) == 1;
    file.Close();
  }
  return stored;
}

// A failed save keeps the changed flag on: the values are then only on the
// screen, and replacing or exporting CARD.CFG's layout would lose them.
bool ChangesSavedOrDropped(SettingsModel& settings) {
  settings.AskSaveChanges();
  return !settings.changed();
}

}  // namespace

bool ImportLayoutText(SettingsModel& settings, CardKindId id, const FilePath& path) {
  const CardKind& kind = CardKindOf(id);
  if (!ChangesSavedOrDropped(settings)) {
    WarnNotImported(kind);
    return false;
  }
  if (!IsFilePresent(path)) return false;
  FilePtr file = OpenFileReporting(path, "rt");
  if (!file) return false;
  const std::string text = ReadAll(file.get());
  file.reset();

  const LayoutTextReading reading = ReadLayoutText(kind, text);
  if (!reading.ok()) {
    ShowNotice(reading.error);
    return false;
  }
  if (!StoreLayoutBytes(kind, reading.bytes)) {
    WarnNotImported(kind);
    return false;
  }
  ShowNotice(FormatText("%s 설정 완료", kind.name));
  return settings.LoadAllSettings();
}

bool ImportLayoutFromFile(SettingsModel& settings, CardKindId id) {
  const CardKind& kind = CardKindOf(id);
  if (!AskQuestion(FormatText("%s 설정을 파일에서 가져오는 기능입니다.\n\n카드 설정이 바뀌므로 "
                              "가능하면 CARD.CFG 파일을 백업 후 작업하십시오.\n\n작업을 "
                              "진행할까요?",
                              kind.name),
                   FormatText("%s 설정 가져오기 확인", kind.name))) {
    return false;
  }
  FileDialogRequest request;
  request.title = "카드 설정 가져오기";
  request.filter = "Text Files (*.txt *.csv);;All Files (*)";
  request.default_extension = "txt";
  request.folder = ProgramFolder.WithoutTrailingSeparators();
  const std::optional<FilePath> chosen = Dialogs().AskOpenFile(request);
  if (!chosen || !IsFilePresent(*chosen)) return false;
  return ImportLayoutText(settings, id, *chosen);
}

void ExportLayoutToFile(SettingsModel& settings, CardKindId id) {
  const CardKind& kind = CardKindOf(id);
  if (!ChangesSavedOrDropped(settings)) {
    WarnNotExported(kind);
    return;
  }
  FileDialogRequest request;
  request.title = "카드 설정 내보내기";
  request.filter = "Text Files (*.txt)";
  request.default_extension = "txt";
  request.file_name = ProgramFolder + FormatText("%s.TXT", kind.name);
  const std::optional<FilePath> path = Dialogs().AskSaveFile(request);
  if (!path) return;

  const std::optional<LayoutRecord> layout = ReadStoredLayout(kind);
  if (!layout) {
    WarnNotExported(kind);
    return;
  }
  // The writer ends every line in CR LF itself.
  TextFileWriter writer(*path, WriteMode::kReplaceWhenComplete);
  if (!writer.Open()) return;
  for (const std::string& line : SplitLines(LayoutTextOf(kind, *layout))) writer.Write(line + "\n");
  if (!writer.Finish()) return;
  ShowNotice(FormatText("%s 설정 내보내기 완료", kind.name));
}

}  // namespace tallyo
