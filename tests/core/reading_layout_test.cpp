#include "core/reading_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/card_kinds.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

// Bounds of the items a reading screen lowers, by card kind.
const std::map<int, int> kStudentBounds = {{35, 60}, {79, 20}};
const std::map<int, int> kAnswerKeyBounds = {{17, 60}, {76, 20}};
const std::map<int, int> kScoreBounds = {{37, 75}, {42, 75}, {49, 75}, {56, 75}, {63, 75}, {70, 75},
                                         {77, 75}, {84, 75}, {91, 75}, {98, 75}, {105, 75}};

TEST(ReadingLayout, LowersOnlyTheListedItems) {
  const std::map<int, int>* bounds[] = {&kStudentBounds, &kAnswerKeyBounds, &kScoreBounds};
  for (int kind = 0; kind < kCardKindCount; ++kind) {
    SCOPED_TRACE(kCardKinds[kind].preset_prefix);
    LayoutRecord layout;
    layout.bytes.fill(255);
    ClampForReading(layout, static_cast<CardKindId>(kind));
    for (int byte = 0; byte < kRecordSize; ++byte) {
      auto bound = bounds[kind]->find(byte - 13);
      int expected = bound != bounds[kind]->end() ? bound->second : 255;
      EXPECT_EQ(layout.bytes[byte], expected) << "byte " << byte;
    }
  }
}

TEST(ReadingLayout, KeepsValuesWithinTheBounds) {
  for (int value : {0, 1, 59, 60}) {
    LayoutRecord student;
    student.SetItem(35, value);
    student.SetItem(79, value / 3);
    ClampForReading(student, CardKindId::kStudent);
    EXPECT_EQ(student.Item(35), value);
    EXPECT_EQ(student.Item(79), value / 3);
  }
  LayoutRecord score;
  score.SetItem(37, 75);
  score.SetItem(105, 76);
  ClampForReading(score, CardKindId::kScore);
  EXPECT_EQ(score.Item(37), 75);
  EXPECT_EQ(score.Item(105), 75);
}

TEST(ReadingLayout, LoadLowersTheCopyButNotTheFile) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  CardConfig().set_name(folder.File("CARD.CFG"));
  LayoutRecord stored;
  stored.SetItem(1, 90);
  stored.SetItem(35, 80);
  ASSERT_EQ(WriteLayoutRecord(stored.bytes.data(), CardKindOf(CardKindId::kStudent).record), 1);

  LayoutRecord copy = LoadForReading(CardKindId::kStudent);
  EXPECT_EQ(copy.Item(1), 90);
  EXPECT_EQ(copy.Item(35), 60);
  EXPECT_EQ(static_cast<uint8_t>(folder.Read("CARD.CFG")[3 * kRecordSize + 48]), 80);
  EXPECT_TRUE(dialogs.shown.empty());
}

// The reading screens set the sensor from the reader record's byte 6: 1..14
// as stored, anything else the default 5.
TEST(ReadingLayout, SensitivityOutsideOneToFourteenBecomesFive) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  CardConfig().set_name(folder.File("CARD.CFG"));
  const int cases[][2] = {{0, 5}, {1, 1}, {8, 8}, {14, 14}, {15, 5}, {255, 5}};
  for (const auto& [stored, used] : cases) {
    uint8_t record[kRecordSize] = {};
    record[6] = static_cast<uint8_t>(stored);
    ASSERT_EQ(WriteLayoutRecord(record, kReaderSettingsRecord), 1);
    InitSettings();
    EXPECT_EQ(Reader.sensitivity, used) << "byte 6 = " << stored;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace tallyo
