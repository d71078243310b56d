/*
 * Exercises SettingsModel against a temporary CARD.CFG of eight records and a tallyo.ini holding
 * the one-department option. Each test loads, edits through selectors, items or layout positions,
 * saves, and compares the whole file byte for byte with a freshly built fixture, so any stray
 * write shows up. The failure cases point CardConfig at a file inside a missing folder. They then
 * check that dialogs report the failure and that the model's in-memory values survive. SetUp names
 * the card config file before the tests load it, and TearDown closes it so every test starts from
 * a fresh file.
 */
#include "settings/settings_model.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ini_file.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Records are numbered from 1, so record n starts (n-1)*kRecordSize bytes into the file.
constexpr size_t kReaderOffset = (kReaderSettingsRecord - 1) * kRecordSize;

// The same 1-based arithmetic, applied to the record each card kind is stored in.
size_t RecordOffset(CardKindId id) {
  return static_cast<size_t>(CardKindOf(id).record - 1) * kRecordSize;
}

// Eight records of varied bytes, every one different from its neighbours,
// with a reader record whose sensitivity is `sensitivity`.
std::string CardConfigFixture(char sensitivity) {
  std::string content(8 * kRecordSize, '\0');
  // Neighbouring bytes differ by 7 modulo 251, so no two neighbours are equal: i=0 gives 3 and i=1
  // gives 10. A value written one byte off would therefore always change the comparison.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 7 + 3) % 251);
  // The seven reader selector bytes; the seventh holds the sensitivity.
  const char reader[] = {3, 1, 2, 0, 1, 0, sensitivity};
  content.replace(kReaderOffset, sizeof reader, reader, sizeof reader);
  return content;
}

class SettingsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CardConfig().set_name(folder.File("CARD.CFG"));
    folder.Write("CARD.CFG", CardConfigFixture(7));
    // The INI is written with CRLF line ends. Its value 1 turns the one-department option on,
    // which LoadShowsEveryRecordAndTheOption expects.
    folder.Write("tallyo.ini", "[CONFIG]\r\nomr_student_one_hakgwa=1\r\n");
  }
  void TearDown() override { CardConfig().Close(); }

  ScriptedDialogs dialogs;
  TempFolder folder;
  SettingsModel model;
};

TEST_F(SettingsModelTest, LoadShowsEveryRecordAndTheOption) {
  ASSERT_TRUE(model.LoadAllSettings());
  EXPECT_FALSE(model.changed());
  const int reader[] = {3, 1, 2, 0, 1, 0, 7};
  // Each reader selector shows the matching byte of the reader record.
  for (int i = 0; i < kReaderSelectorCount; ++i) EXPECT_EQ(model.ReaderSelector(i), reader[i]);
  EXPECT_TRUE(model.one_department());
  std::string content = CardConfigFixture(7);
  for (const CardKind& kind : kCardKinds) {
    const std::vector<int>& copy = model.Copy(kind.id);
    ASSERT_EQ(copy.size(), static_cast<size_t>(kind.bytes_in_use));
    for (size_t k = 0; k < copy.size(); ++k) {
      // The cast to uint8_t is needed because content holds chars, which may be signed. Without
      // it, fixture bytes above 127 would compare as negative.
      ASSERT_EQ(copy[k], static_cast<uint8_t>(content[RecordOffset(kind.id) + k])) << kind.name;
    }
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsModelTest, SavingOnlyAChangedPortChangesOneByte) {
  ASSERT_TRUE(model.LoadAllSettings());
  model.SetReaderSelector(1, 4);
  EXPECT_TRUE(model.changed());
  ASSERT_TRUE(model.SaveAllSettings());
  EXPECT_FALSE(model.changed());
  std::string expected = CardConfigFixture(7);
  // Selector 1 is stored at byte 1 of the reader record; nothing else in the file may differ.
  expected[kReaderOffset + 1] = 4;
  EXPECT_EQ(folder.Read("CARD.CFG"), expected);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsModelTest, UnusableSensitivityShowsAndSavesAsFive) {
  // Both 0 and 0x0f are treated as unusable: loading shows 5, and saving writes 5 back into the
  // reader record.
  for (char stored : {'\0', '\x0f'}) {
    folder.Write("CARD.CFG", CardConfigFixture(stored));
    ASSERT_TRUE(model.LoadAllSettings());
    EXPECT_EQ(model.ReaderSelector(kSensitivitySelector), 5);
    ASSERT_TRUE(model.SaveAllSettings());
    EXPECT_EQ(folder.Read("CARD.CFG"), CardConfigFixture(5)) << int{stored};
  }
}

TEST_F(SettingsModelTest, ItemsAndSelectorsLandInTheirRecordBytes) {
  ASSERT_TRUE(model.LoadAllSettings());
  // Both items here land 13 bytes past their number: student item 35 lands at byte 48, and score
  // item 113 at byte 126.
  ASSERT_TRUE(model.SetItem(CardKindId::kStudent, LayoutItem{35}, 200));
  // A layout setting position writes its value directly at that byte index, here byte 8 of the
  // answer-key record.
  model.SetLayoutSettingPosition(CardKindId::kAnswerKey, 8, 1);
  ASSERT_TRUE(model.SetItem(CardKindId::kScore, LayoutItem{113}, 0));
  ASSERT_TRUE(model.SaveAllSettings());
  std::string expected = CardConfigFixture(7);
  expected[RecordOffset(CardKindId::kStudent) + 48] = static_cast<char>(200);
  expected[RecordOffset(CardKindId::kAnswerKey) + 8] = 1;
  expected[RecordOffset(CardKindId::kScore) + 126] = 0;
  EXPECT_EQ(folder.Read("CARD.CFG"), expected);
}

TEST_F(SettingsModelTest, ValueAboveAByteIsRefusedAndKeepsTheItem) {
  ASSERT_TRUE(model.LoadAllSettings());
  int before = model.Item(CardKindId::kStudent, LayoutItem{2});
  // 256 does not fit a byte, so it is refused. The item keeps its old value, changed() stays
  // false, and the warning names the value. 255 is accepted just below.
  EXPECT_FALSE(model.SetItem(CardKindId::kStudent, LayoutItem{2}, 256));
  EXPECT_EQ(model.Item(CardKindId::kStudent, LayoutItem{2}), before);
  EXPECT_FALSE(model.changed());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
  EXPECT_NE(dialogs.Last().text.find("256"), std::string::npos);
  EXPECT_TRUE(model.SetItem(CardKindId::kStudent, LayoutItem{2}, 255));
}

TEST_F(SettingsModelTest, FailedSaveSaysSoAndKeepsTheChanges) {
  ASSERT_TRUE(model.LoadAllSettings());
  ASSERT_TRUE(model.SetItem(CardKindId::kStudent, LayoutItem{35}, 9));
  // A file inside a missing folder makes the save fail after the model has been edited.
  CardConfig().set_name(folder.File("missing/CARD.CFG"));
  EXPECT_FALSE(model.SaveAllSettings());
  EXPECT_TRUE(model.changed());
  EXPECT_EQ(model.Item(CardKindId::kStudent, LayoutItem{35}), 9);
  ASSERT_EQ(dialogs.shown.size(), 2u);  // the file's own message, then the save's
  EXPECT_NE(dialogs.Last().text.find("저장하지 못했습니다"), std::string::npos);
  // The INI keeps its value through the failed save.
  EXPECT_EQ(ReadConfig("omr_student_one_hakgwa", "?"), "1");

  // With the file name restored, the kept change saves: byte 48 of the student record becomes 9.
  CardConfig().set_name(folder.File("CARD.CFG"));
  EXPECT_TRUE(model.SaveAllSettings());
  EXPECT_EQ(static_cast<uint8_t>(folder.Read("CARD.CFG")[RecordOffset(CardKindId::kStudent) + 48]),
            9);
}

TEST_F(SettingsModelTest, FailedLoadSaysSoAndKeepsTheCopies) {
  ASSERT_TRUE(model.LoadAllSettings());
  std::vector<int> shown = model.Copy(CardKindId::kScore);
  // A failed load must leave the copies exactly as the previous successful load set them.
  CardConfig().set_name(folder.File("missing/CARD.CFG"));
  EXPECT_FALSE(model.LoadAllSettings());
  EXPECT_EQ(model.Copy(CardKindId::kScore), shown);
  EXPECT_FALSE(dialogs.shown.empty());
}

TEST_F(SettingsModelTest, CloseAsksOnlyAfterAChange) {
  ASSERT_TRUE(model.LoadAllSettings());
  // With no change made, closing asks nothing.
  model.Close();
  EXPECT_TRUE(dialogs.shown.empty());

  struct Case {
    bool yes;
    bool written;
  };
  // Answering No leaves both files as they were. Answering Yes writes 6 into the reader record's
  // first byte and 0 into the INI. Either way, changed() is false after Close.
  for (Case c : {Case{false, false}, Case{true, true}}) {
    folder.Write("CARD.CFG", CardConfigFixture(7));
    ASSERT_TRUE(model.LoadAllSettings());
    model.SetOneDepartment(false);
    model.SetReaderSelector(0, 6);
    // The answer is queued before Close, so the yes/no dialog finds it.
    dialogs.yes_no.push_back(c.yes);
    model.Close();
    EXPECT_FALSE(model.changed());
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.Last().kind, "yesno");
    EXPECT_EQ(dialogs.Last().caption, "내용이 수정되었습니다");
    EXPECT_EQ(dialogs.Last().text, "수정된 내용을 저장할까요?");
    EXPECT_EQ(dialogs.Last().icon, MessageIcon::kQuestion);
    EXPECT_EQ(folder.Read("CARD.CFG")[kReaderOffset] == 6, c.written);
    EXPECT_EQ(ReadConfig("omr_student_one_hakgwa", "?"), c.written ? "0" : "1");
    // Closing rereads the global settings.
    EXPECT_EQ(Reader.type, c.written ? 6 : 3);
  }
}

}  // namespace
}  // namespace tallyo
