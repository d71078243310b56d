// The import of omr.ini as the settings screen's button runs it: the
// questions, the file dialog, what reaches CARD.CFG and what the user is told.
#include "settings/old_settings_import.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Expected texts of the confirmation question and the completion notice, compared whole.
constexpr char kQuestion[] =
    "판독기 및 카드 설정을 omr.ini 파일에서 가져옵니다.\n\n가능하면 CARD.CFG 파일을 백업 후 "
    "작업하십시오.\n\n작업을 진행할까요?";
constexpr char kDone[] = "카드리더기 설정 가져오기 완료";

// Same fixture as the layout-text tests: bytes (i * 7 + 3) % 251 over eight records.
std::string CardConfigFixture() {
  std::string content(8 * kRecordSize, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 7 + 3) % 251);
  return content;
}

// Record numbers start at 1: record 2 covers bytes kRecordSize to 2 * kRecordSize - 1.
std::string RecordOf(const std::string& content, int record) {
  return content.substr(static_cast<size_t>(record - 1) * kRecordSize, kRecordSize);
}

// A high-school omr.ini: reader model 4 on COM2, 33 columns on both cards,
// absence marks from line `absence_line`.
std::string OmrIni(int count = 140, int absence_line = 12) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    std::string line = "0";
    if (k == 1) line = "1";
    if (k == 6) line = "4";
    if (k == 7 || k == 8) line = "33";
    if (k == 69) line = "3";
    if (k == 67) line = std::to_string(absence_line);
    text += line + "\r\n";
  }
  return text;
}

class OldSettingsImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SchoolKind 1 makes the import expect a 140-line file: OmrIni(137) is refused below.
    saved_school_kind_ = SchoolKind;
    SchoolKind = 1;
    SaveEnv("WINEPREFIX", saved_wine_);
    SaveEnv("HOME", saved_home_);
    ::setenv("WINEPREFIX", wine.path().c_str(), 1);
    CardConfig().set_name(folder.File("CARD.CFG"));
    folder.Write("CARD.CFG", CardConfigFixture());
    folder.Write("omr.ini", OmrIni());
  }
  // Restores the school kind and both variables, since one test changes HOME and unsets
  // WINEPREFIX.
  void TearDown() override {
    CardConfig().Close();
    SchoolKind = saved_school_kind_;
    RestoreEnv("WINEPREFIX", saved_wine_);
    RestoreEnv("HOME", saved_home_);
  }

  static void SaveEnv(const char* name, std::optional<std::string>& saved) {
    // An unset variable leaves `saved` empty, so RestoreEnv unsets it again.
    if (const char* value = std::getenv(name)) saved = value;
  }
  static void RestoreEnv(const char* name, const std::optional<std::string>& saved) {
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  // Runs the import answering Yes and choosing `file`.
  bool Import(const OldSettingsChoice& choice = {}, const std::string& file = "omr.ini") {
    // The answers are appended to the scripted queues; the model is not loaded here, so a test
    // that needs loaded settings loads them first.
    dialogs.yes_no.push_back(true);
    dialogs.open_files.push_back(folder.File(file));
    return ImportOldSettings(model, choice);
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  TempFolder wine{false};
  SettingsModel model;
  int saved_school_kind_ = 0;
  std::optional<std::string> saved_wine_, saved_home_;
};

TEST_F(OldSettingsImportTest, WritesTheCheckedRecordsTellsAndReloads) {
  ASSERT_TRUE(model.LoadAllSettings());
  EXPECT_TRUE(Import());

  // Three entries: the question, the open dialog and the notice; there is no save question because
  // nothing was edited.
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs.shown[0].text, kQuestion);
  EXPECT_EQ(dialogs.shown[0].caption, "확인");
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kQuestion);
  EXPECT_EQ(dialogs.shown[1].kind, "open");
  EXPECT_EQ(dialogs.shown[1].caption, "카드리더기 설정 가져오기");
  EXPECT_EQ(dialogs.shown[2].kind, "message");
  EXPECT_EQ(dialogs.shown[2].text, kDone);
  const FileDialogRequest& request = dialogs.file_requests[0];
  EXPECT_EQ(request.filter, "Ini Files (*.ini);;All Files (*)");
  EXPECT_EQ(request.default_extension, "ini");
  EXPECT_EQ(request.file_name, FilePath("omr.ini"));
  EXPECT_TRUE(request.folder.empty());  // no old program in the Wine prefix

  const std::string before = CardConfigFixture();
  const std::string after = folder.Read("CARD.CFG");
  ASSERT_EQ(after.size(), before.size());
  // Reader: type 3 for model 4, port 1; the sensitivity and the rest kept.
  const std::string reader = RecordOf(after, kReaderSettingsRecord);
  EXPECT_EQ(reader.substr(0, 6), std::string("\x03\x01\x00\x00\x00\x00", 6));
  EXPECT_EQ(reader.substr(6), RecordOf(before, kReaderSettingsRecord).substr(6));
  // The layouts are written whole: the bytes no step names become 0.
  for (CardKindId id : {CardKindId::kAnswerKey, CardKindId::kStudent}) {
    const std::string bytes = RecordOf(after, CardKindOf(id).record);
    EXPECT_EQ(bytes[static_cast<size_t>(ItemByte(kCardColumnsItem))], 33);
    // Bytes 9 to 13 and from 150 on come out zero, though the fixture bytes there are mostly
    // nonzero.
    EXPECT_EQ(bytes.substr(9, 5), std::string(5, '\0'));
    EXPECT_EQ(bytes.substr(150), std::string(kRecordSize - 150, '\0'));
  }
  // Records 1 and 5 to 8 stay as they were, so the three written records are among 2, 3 and 4.
  for (int untouched : {1, 5, 6, 7, 8}) {
    EXPECT_EQ(RecordOf(after, untouched), RecordOf(before, untouched)) << untouched;
  }
  // The screen's copies show what was written.
  EXPECT_EQ(model.Item(CardKindId::kStudent, student_items::kAbsenceMarks[4].cell.line), 12 - 5);
  EXPECT_EQ(model.ReaderSelector(0), 3);
  // The import reloads the model, so nothing counts as unsaved.
  EXPECT_FALSE(model.changed());
}

TEST_F(OldSettingsImportTest, UncheckedItemsLeaveTheirRecordsAlone) {
  // The fields are reader, answer key and student, in the order of `checked` below; the all-false
  // choice still ends with the notice.
  for (OldSettingsChoice choice :
       {OldSettingsChoice{false, false, false}, OldSettingsChoice{false, true, false},
        OldSettingsChoice{true, false, true}}) {
    // Each choice starts from fresh fixture bytes.
    folder.Write("CARD.CFG", CardConfigFixture());
    dialogs.shown.clear();
    EXPECT_TRUE(Import(choice));
    EXPECT_EQ(dialogs.Last().text, kDone);
    const std::string before = CardConfigFixture();
    const std::string after = folder.Read("CARD.CFG");
    const bool checked[] = {choice.reader, choice.answer_key, choice.student};
    const int records[] = {kReaderSettingsRecord, CardKindOf(CardKindId::kAnswerKey).record,
                           CardKindOf(CardKindId::kStudent).record};
    for (size_t i = 0; i < 3; ++i) {
      // A checked record must differ from the fixture, and an unchecked one must match it.
      EXPECT_EQ(RecordOf(after, records[i]) == RecordOf(before, records[i]), !checked[i])
          << "record " << records[i];
    }
  }
}

TEST_F(OldSettingsImportTest, AsksToSaveChangesFirstAndEndsOnNoOrCancel) {
  ASSERT_TRUE(model.LoadAllSettings());
  // An unsaved edit, so the import first asks whether to save.
  model.SetReaderSelector(1, 4);
  // No to saving, then No to the question: the import returns false after two entries.
  dialogs.yes_no = {false, false};
  EXPECT_FALSE(ImportOldSettings(model, {}));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "수정된 내용을 저장할까요?");
  EXPECT_EQ(dialogs.shown[1].text, kQuestion);

  // Cancelled dialog, then a file that is not there: nothing more is said.
  dialogs.shown.clear();
  dialogs.yes_no = {true, true};
  // First call: Yes, then the dialog is cancelled. Second call: Yes, then a missing file; each
  // call adds only its question and its file dialog.
  dialogs.open_files = {std::nullopt, folder.File("missing.ini")};
  EXPECT_FALSE(ImportOldSettings(model, {}));
  EXPECT_FALSE(ImportOldSettings(model, {}));
  EXPECT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture());
}

TEST_F(OldSettingsImportTest, RefusedFilesWriteNothing) {
  struct Case {
    std::string omr_ini;
    const char* said;
  };
  const Case cases[] = {
      {OmrIni(137), "고등학교용 omr.ini 파일 아님 (정상=140행, 파일=137행)"},
      {OmrIni(140, 2), "67행"},
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    folder.Write("omr.ini", c.omr_ini);
    EXPECT_FALSE(Import());
    // The question, the open dialog and the refusal make three entries, and CARD.CFG is left
    // untouched.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_NE(dialogs.Last().text.find(c.said), std::string::npos) << dialogs.Last().text;
    EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture());
  }
}

TEST_F(OldSettingsImportTest, CardConfigThatCannotBeWrittenGivesNoCompletionNotice) {
  struct Case {
    FilePath card_config;
    const char* said;
  };
  // One file cannot be opened and the other opens but takes no write; each gets its own warning
  // wording and no completion notice.
  const Case cases[] = {
      {folder.File("missing/CARD.CFG"), "파일 열기 실패"},
      {FilePath("/dev/full"), "쓰지 못했습니다"},  // opens, but no write reaches it
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    CardConfig().set_name(c.card_config);
    Import();
    // Three entries, the last being the warning instead of the notice.
    ASSERT_EQ(dialogs.shown.size(), 3u) << c.card_config;
    EXPECT_NE(dialogs.Last().text.find(c.said), std::string::npos) << dialogs.Last().text;
    EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
  }
}

TEST_F(OldSettingsImportTest, DialogStartsInTheOldProgramsFolderOfTheWinePrefix) {
  const FilePath program_files = wine.path() + "drive_c/Program Files/카드리더기";
  const FilePath program_files_x86 = wine.path() + "drive_c/Program Files (x86)/카드리더기";
  // The prefix folder is still empty.
  EXPECT_TRUE(OldProgramFolder().empty());
  std::filesystem::create_directories(program_files_x86.native());
  // Only the x86 folder exists, so it is chosen.
  EXPECT_EQ(OldProgramFolder(), program_files_x86);
  std::filesystem::create_directories(program_files.native());
  // With both present, the plain Program Files folder wins.
  EXPECT_EQ(OldProgramFolder(), program_files);

  // Without WINEPREFIX, ~/.wine.
  ::unsetenv("WINEPREFIX");
  ::setenv("HOME", wine.path().c_str(), 1);
  // HOME now points at a folder that has no .wine yet.
  EXPECT_TRUE(OldProgramFolder().empty());
  const FilePath home_wine = wine.path() + ".wine/drive_c/Program Files/카드리더기";
  std::filesystem::create_directories(home_wine.native());
  EXPECT_EQ(OldProgramFolder(), home_wine);

  dialogs.yes_no.push_back(true);
  dialogs.open_files.push_back(std::nullopt);
  ImportOldSettings(model, {});
  ASSERT_EQ(dialogs.file_requests.size(), 1u);
  // The open dialog starts in the folder found and offers omr.ini inside it.
  EXPECT_EQ(dialogs.file_requests[0].folder, home_wine);
  EXPECT_EQ(dialogs.file_requests[0].file_name, home_wine + "/omr.ini");
}

}  // namespace
}  // namespace tallyo
