#include "core/reading_layout.h"

#include <gtest/gtest.h>

#include <array>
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
    std::array<int, kRecordSize> expected;
    expected.fill(255);
    for (const auto& [item, bound] : *bounds[kind]) expected[ItemByte(LayoutItem{item})] = bound;
    for (int byte = 0; byte < kRecordSize; ++byte) {
      EXPECT_EQ(layout.bytes[byte], expected[byte]) << "byte " << byte;
    }
  }
}

TEST(ReadingLayout, KeepsValuesWithinTheBounds) {
  for (int value : {0, 1, 59, 60}) {
    LayoutRecord student;
    student.SetItem(student_items::kQuestionCount, value);
    student.SetItem(student_items::kScoredQuestionCount, value / 3);
    ClampForReading(student, CardKindId::kStudent);
    EXPECT_EQ(student.Item(student_items::kQuestionCount), value);
    EXPECT_EQ(student.Item(student_items::kScoredQuestionCount), value / 3);
  }
  const LayoutItem last_block_students = score_items::kScoreBlocks.back().students;
  LayoutRecord score;
  score.SetItem(score_items::kStudentsPerCard, 75);
  score.SetItem(last_block_students, 76);
  ClampForReading(score, CardKindId::kScore);
  EXPECT_EQ(score.Item(score_items::kStudentsPerCard), 75);
  EXPECT_EQ(score.Item(last_block_students), 75);
}

TEST(ReadingLayout, LoadLowersTheCopyButNotTheFile) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  CardConfig().set_name(folder.File("CARD.CFG"));
  LayoutRecord stored;
  stored.SetItem(kCardColumnsItem, 90);
  stored.SetItem(student_items::kQuestionCount, 80);
  ASSERT_EQ(WriteLayoutRecord(stored.bytes.data(), CardKindOf(CardKindId::kStudent).record), 1);

  LayoutRecord copy = LoadForReading(CardKindId::kStudent);
  EXPECT_EQ(copy.Item(kCardColumnsItem), 90);
  EXPECT_EQ(copy.Item(student_items::kQuestionCount), 60);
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
