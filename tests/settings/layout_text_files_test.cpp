// Layout text files against a temporary CARD.CFG: what the export writes,
// what the import changes in the file and in the settings, and that every
// failure leaves CARD.CFG as it was and says why.
#include "settings/layout_text_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/files.h"
#include "core/record_file.h"
#include "core/text_helpers.h"
#include "settings/layout_text.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Reader error texts as the user sees them; the tests compare whole dialog texts with them.
const std::string kWrongCount = "설정 파일의 항목 갯수가 바르지 않습니다";
const std::string kNoEnd = "설정 파일 형식이 바르지 않습니다 (end 없음)";

// Records are numbered from 1: record 3 starts at byte 2 * kRecordSize.
size_t RecordOffset(const CardKind& kind) {
  return static_cast<size_t>(kind.record - 1) * kRecordSize;
}

// Eight records of varied bytes, none above 250, so every layout exports
// and imports back.
std::string CardConfigFixture() {
  // Byte 0 is 3, byte 1 is 10 and byte 36 is 255 % 251 = 4; neighbouring bytes differ, so a byte
  // written to the wrong place shows.
  std::string content(8 * kRecordSize, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 7 + 3) % 251);
  return content;
}

// A layout text of `count` values, value k being k * 3 % 200 + 1.
std::string LayoutFile(int count, bool with_end = true) {
  // Value k runs from 1 to 200: k = 0 gives 1, k = 70 gives 210 % 200 + 1 = 11; the tests rebuild
  // the expected bytes with the same formula.
  std::string text;
  for (int k = 0; k < count; ++k) text += FormatText("%d, pos %d\r\n", k * 3 % 200 + 1, k + 1);
  // Leaving out the end mark gives the reader's missing-end error.
  return with_end ? text + "[end]\r\n" : text;
}

// True when any dialog shown so far had exactly this text.
bool Shows(const ScriptedDialogs& dialogs, const std::string& text) {
  for (const std::string& shown : dialogs.Texts()) {
    if (shown == text) return true;
  }
  return false;
}

class LayoutTextFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from the fixture bytes in CARD.CFG and settings loaded from them, so
    // afterwards it can compare the file with CardConfigFixture().
    folder.Write("CARD.CFG", CardConfigFixture());
    CardConfig().set_name(folder.File("CARD.CFG"));
    ASSERT_TRUE(model.LoadAllSettings());
  }
  // Closes the card config file before the members, the temporary folder among them, are
  // destroyed.
  void TearDown() override { CardConfig().Close(); }

  ScriptedDialogs dialogs;
  TempFolder folder;
  SettingsModel model;
};

TEST_F(LayoutTextFilesTest, ExportThenImportLeavesCardCfgAsItWas) {
  for (const CardKind& kind : kCardKinds) {
    SCOPED_TRACE(kind.preset_prefix);
    // Cleared for each kind so that file_requests[0] and [1] and shown[2] refer to this kind's
    // export and import.
    dialogs.shown.clear();
    dialogs.file_requests.clear();
    // The test picks this name in the save dialog; the name the dialog proposes is checked
    // separately below.
    const FilePath exported = folder.File(std::string(kind.preset_prefix) + ".txt");
    dialogs.save_files = {exported};
    ExportLayoutToFile(model, kind.id);
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_EQ(dialogs.file_requests[0].title, "카드 설정 내보내기");
    EXPECT_EQ(dialogs.file_requests[0].default_extension, "txt");
    EXPECT_EQ(dialogs.file_requests[0].file_name, folder.File(std::string(kind.name) + ".TXT"));
    EXPECT_EQ(dialogs.Last().text, FormatText("%s 설정 내보내기 완료", kind.name));

    LayoutRecord stored;
    // The stored record is cut straight out of the fixture at the kind's record offset.
    const std::string content = CardConfigFixture();
    std::copy_n(content.begin() + static_cast<long>(RecordOffset(kind)), kRecordSize,
                stored.bytes.begin());
    EXPECT_EQ(folder.Read(std::string(kind.preset_prefix) + ".txt"), LayoutTextOf(kind, stored));

    // Yes to the confirmation, then the exported file in the open dialog.
    dialogs.yes_no = {true};
    dialogs.open_files = {exported};
    EXPECT_TRUE(ImportLayoutFromFile(model, kind.id));
    // Importing the text just exported writes back the same bytes, so the whole file stays the
    // fixture byte for byte.
    EXPECT_EQ(folder.Read("CARD.CFG"), content);
    ASSERT_EQ(dialogs.file_requests.size(), 2u);
    const FileDialogRequest& open = dialogs.file_requests[1];
    EXPECT_EQ(open.title, "카드 설정 가져오기");
    EXPECT_EQ(open.default_extension, "txt");
    // The open dialog starts in the exported file's folder; folder.path() ends in a separator and
    // open.folder does not, hence the added slash.
    EXPECT_EQ(open.folder.native() + "/", folder.path().native());
    ASSERT_GE(dialogs.shown.size(), 4u);
    // The export left two entries, its save dialog and its notice, so the import's question is the
    // third.
    const testing::ShownDialog& question = dialogs.shown[2];
    EXPECT_EQ(question.caption, FormatText("%s 설정 가져오기 확인", kind.name));
    EXPECT_EQ(question.text,
              FormatText("%s 설정을 파일에서 가져오는 기능입니다.\n\n카드 설정이 바뀌므로 가능하면 "
                         "CARD.CFG 파일을 백업 후 작업하십시오.\n\n작업을 진행할까요?",
                         kind.name));
    EXPECT_EQ(question.icon, MessageIcon::kQuestion);
    EXPECT_EQ(dialogs.Last().text, FormatText("%s 설정 완료", kind.name));
  }
}

TEST_F(LayoutTextFilesTest, ImportReplacesOnlyTheKindsBytesInUseAndReloads) {
  const CardKind& answer_key = CardKindOf(CardKindId::kAnswerKey);
  folder.Write("dap.txt", LayoutFile(answer_key.bytes_in_use));
  // An unsaved edit the user chooses not to keep.
  ASSERT_TRUE(model.SetItem(CardKindId::kStudent, LayoutItem{35}, 9));
  // No to the save question, so the edit is dropped rather than saved.
  dialogs.yes_no = {false};

  // ImportLayoutText takes the file directly, so no confirmation question or file dialog appears,
  // only the save question and the notice.
  EXPECT_TRUE(ImportLayoutText(model, answer_key.id, folder.File("dap.txt")));
  std::string expected = CardConfigFixture();
  // Only the first bytes_in_use bytes of the answer-key record take the file's values; the rest of
  // CARD.CFG keeps the fixture bytes.
  for (int k = 0; k < answer_key.bytes_in_use; ++k) {
    expected[RecordOffset(answer_key) + static_cast<size_t>(k)] =
        static_cast<char>(k * 3 % 200 + 1);
  }
  EXPECT_EQ(folder.Read("CARD.CFG"), expected);
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"수정된 내용을 저장할까요?",
                                      FormatText("%s 설정 완료", answer_key.name)}));
  EXPECT_FALSE(model.changed());
  // Byte 127 is 127 * 3 % 200 + 1 = 182, which shows the model's copy was reloaded from the new
  // file.
  EXPECT_EQ(model.Copy(answer_key.id)[127], 127 * 3 % 200 + 1);
  // The test reads item 35 at byte 48 of the student record; the model holds that fixture value,
  // not the dropped 9.
  EXPECT_EQ(model.Item(CardKindId::kStudent, LayoutItem{35}),
            static_cast<uint8_t>(expected[RecordOffset(CardKindOf(CardKindId::kStudent)) + 48]));
}

TEST_F(LayoutTextFilesTest, RefusedFilesLeaveCardCfgAsItWas) {
  folder.Write("no_end.txt", LayoutFile(131, false));
  folder.Write("hak.txt", LayoutFile(131));
  folder.Write("high.txt", "251\r\n" + LayoutFile(126));
  struct Case {
    const char* file;
    CardKindId kind;
    std::vector<std::string> shown;
  };
  // 131 values is the student count, so hak.txt is wrong for an answer key; high.txt's 251 is
  // skipped, leaving 126 values where the score card reads 127; a missing file fails without any
  // message.
  const Case cases[] = {
      {"no_end.txt", CardKindId::kStudent, {kNoEnd}},
      {"hak.txt", CardKindId::kAnswerKey, {kWrongCount}},
      {"high.txt", CardKindId::kScore, {kWrongCount}},
      {"missing.txt", CardKindId::kStudent, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dialogs.shown.clear();
    EXPECT_FALSE(ImportLayoutText(model, c.kind, folder.File(c.file)));
    EXPECT_EQ(dialogs.Texts(), c.shown);
    // Whatever the cause, CARD.CFG must keep the fixture bytes.
    EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture());
  }
}

TEST_F(LayoutTextFilesTest, CardCfgThatCannotBeWrittenIsReportedWithoutCompletion) {
  const CardKind& score = CardKindOf(CardKindId::kScore);
  folder.Write("jum.txt", LayoutFile(score.bytes_in_use));
  ASSERT_TRUE(CreateFolder(folder.File("folder")));
  struct Case {
    const char* what;
    FilePath card_config;
  };
  std::vector<Case> cases = {{"a folder in its place", folder.File("folder")}};
  // Root writes to read-only files anyway.
  if (::geteuid() != 0) cases.push_back({"read-only", folder.File("CARD.CFG")});
  // Opens, but every write fails.
  if (IsFilePresent(FilePath("/dev/full"))) cases.push_back({"a full disk", FilePath("/dev/full")});
  // Makes CARD.CFG read-only for the read-only case; the other cases point CardConfig elsewhere,
  // and the final read still works.
  ASSERT_EQ(::chmod(folder.File("CARD.CFG").c_str(), 0444), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.shown.clear();
    // The model was loaded from the real CARD.CFG in SetUp; only the file being written changes.
    CardConfig().set_name(c.card_config);
    EXPECT_FALSE(ImportLayoutText(model, score.id, folder.File("jum.txt")));
    EXPECT_FALSE(Shows(dialogs, FormatText("%s 설정 완료", score.name)));
    EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
    // rfind(prefix, 0) == 0 means the text starts with the failure prefix; details may follow it.
    EXPECT_EQ(dialogs.Last().text.rfind(FormatText("%s 설정을 가져오지 못했습니다", score.name), 0),
              0u);
    EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture());
  }
}

TEST_F(LayoutTextFilesTest, ASaveThatFailsKeepsTheEditsAndImportsNothing) {
  folder.Write("hak.txt", LayoutFile(131));
  ASSERT_TRUE(model.SetItem(CardKindId::kStudent, LayoutItem{35}, 9));
  // No file can be created in a missing folder, so the save the user agrees to fails.
  CardConfig().set_name(folder.File("missing/CARD.CFG"));
  dialogs.yes_no = {true};
  EXPECT_FALSE(ImportLayoutText(model, CardKindId::kStudent, folder.File("hak.txt")));
  // The failed save leaves the edit in the model, and the import stops before touching anything.
  EXPECT_TRUE(model.changed());
  EXPECT_EQ(model.Item(CardKindId::kStudent, LayoutItem{35}), 9);
  EXPECT_FALSE(Shows(dialogs, "학생카드 설정 완료"));
  EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture());
}

TEST_F(LayoutTextFilesTest, NoOrCancelDoesNothing) {
  folder.Write("hak.txt", LayoutFile(131));
  // First call: No to the question. Second call: Yes, then the open dialog is cancelled.
  dialogs.yes_no = {false, true};
  dialogs.open_files = {std::nullopt};
  for (int answer = 0; answer < 2; ++answer) {
    EXPECT_FALSE(ImportLayoutFromFile(model, CardKindId::kStudent));
  }
  EXPECT_EQ(dialogs.shown.size(), 3u);  // the question, the question and the dialog
  EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture());
}

TEST_F(LayoutTextFilesTest, ExportWritesNoFileWithoutTheStoredLayout) {
  // CARD.CFG ends before the score record; the second case cannot create its file.
  struct Case {
    const char* what;
    std::string card_config;
    const char* file;
    std::string last_start;
  };
  // Six records leave the score record out of the file; in the second case CARD.CFG is whole but
  // the chosen file's folder does not exist.
  const Case cases[] = {
      {"record missing", CardConfigFixture().substr(0, 6 * kRecordSize), "jum.txt",
       "점수카드 설정을 내보내지 못했습니다"},
      {"folder missing", CardConfigFixture(), "none/jum.txt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The model was loaded from the full fixture in SetUp, so the first case shows that the export
    // reads the record from CARD.CFG as it is now.
    folder.Write("CARD.CFG", c.card_config);
    dialogs.shown.clear();
    dialogs.save_files = {folder.File(c.file)};
    ExportLayoutToFile(model, CardKindId::kScore);
    EXPECT_FALSE(IsFilePresent(folder.File(c.file)));
    EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
    // An empty last_start matches any text, since rfind("", 0) is 0; that case checks only the
    // warning icon.
    EXPECT_EQ(dialogs.Last().text.rfind(c.last_start, 0), 0u) << dialogs.Last().text;
    EXPECT_FALSE(Shows(dialogs, "점수카드 설정 내보내기 완료"));
    EXPECT_EQ(folder.Read("CARD.CFG"), c.card_config);
  }
}

}  // namespace
}  // namespace tallyo
