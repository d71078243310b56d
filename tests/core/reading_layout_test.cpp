/*
 * Tests how a card layout is prepared for reading. ClampForReading caps a fixed set of count items
 * per kind, and LoadForReading reads a kind's record from the card config file and clamps only the
 * returned copy. InitSettings turns byte 6 of the reader record into the sensitivity in use.
 * CheckCardConfigForReading and CardConfigShortfall report a config file too short for the records
 * a screen needs. Each file test first points CardConfig at a CARD.CFG in a temporary folder.
 */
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
// Item 37 is students per card. Items 42 to 105, every seventh, are the per-block student counts,
// with 105 the last block's. All are capped at 75.
const std::map<int, int> kScoreBounds = {{37, 75}, {42, 75}, {49, 75}, {56, 75}, {63, 75}, {70, 75},
                                         {77, 75}, {84, 75}, {91, 75}, {98, 75}, {105, 75}};

TEST(ReadingLayout, LowersOnlyTheListedItems) {
  const std::map<int, int>* bounds[] = {&kStudentBounds, &kAnswerKeyBounds, &kScoreBounds};
  for (int kind = 0; kind < kCardKindCount; ++kind) {
    SCOPED_TRACE(kCardKinds[kind].preset_prefix);
    LayoutRecord layout;
    // Every byte starts at 255, above every bound. Each listed item must therefore drop to exactly
    // its bound, and every other byte must stay 255, which shows nothing else is touched.
    layout.bytes.fill(255);
    ClampForReading(layout, static_cast<CardKindId>(kind));
    std::array<int, kRecordSize> expected;
    expected.fill(255);
    // ItemByte gives the item's byte, N+13, so item 35 maps to byte 48.
    for (const auto& [item, bound] : *bounds[kind]) expected[ItemByte(LayoutItem{item})] = bound;
    for (int byte = 0; byte < kRecordSize; ++byte) {
      EXPECT_EQ(layout.bytes[byte], expected[byte]) << "byte " << byte;
    }
  }
}

TEST(ReadingLayout, KeepsValuesWithinTheBounds) {
  // Values up to and including the bound pass unchanged. The scored count value/3 reaches at most
  // 20, its own bound, when value is 60.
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
  // 76 is one over the bound and drops to 75, while 75 stays as it is.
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
  // Record 4 starts at byte 3 * kRecordSize, since records are numbered from 1.
  ASSERT_EQ(WriteLayoutRecord(stored.bytes.data(), CardKindOf(CardKindId::kStudent).record), 1);

  LayoutRecord copy = LoadForReading(CardKindId::kStudent);
  EXPECT_EQ(copy.Item(kCardColumnsItem), 90);
  EXPECT_EQ(copy.Item(student_items::kQuestionCount), 60);
  // Byte 48 of that record is item 35. The file still holds 80 there even though the copy reads
  // 60.
  EXPECT_EQ(static_cast<uint8_t>(folder.Read("CARD.CFG")[3 * kRecordSize + 48]), 80);
  EXPECT_TRUE(dialogs.shown.empty());
}

// The reading screens set the sensor from the reader record's byte 6: 1..14
// as stored, anything else the default 5.
TEST(ReadingLayout, SensitivityOutsideOneToFourteenBecomesFive) {
  ScriptedDialogs dialogs;
  TempFolder folder;
  CardConfig().set_name(folder.File("CARD.CFG"));
  // Pairs of stored value and value used: 0, 15 and 255 fall outside 1..14 and become 5.
  const int cases[][2] = {{0, 5}, {1, 1}, {8, 8}, {14, 14}, {15, 5}, {255, 5}};
  for (const auto& [stored, used] : cases) {
    // A zeroed record with only byte 6 set is written for each case, then InitSettings rereads it.
    uint8_t record[kRecordSize] = {};
    record[6] = static_cast<uint8_t>(stored);
    ASSERT_EQ(WriteLayoutRecord(record, kReaderSettingsRecord), 1);
    InitSettings();
    EXPECT_EQ(Reader.sensitivity, used) << "byte 6 = " << stored;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ReadingLayout, ACardConfigTooShortForTheRecordsOfAScreenIsReportedPlainly) {
  struct Case {
    size_t size;
    CardKindId kind;
    const char* missing;  // nullptr: the screen may read
  };
  // Record r needs r * kRecordSize bytes, so 1199 fails and 1200 passes for record 4, and 2100 is
  // needed for record 7. The reader record 2 is checked first, so 5 bytes report it even for the
  // student screen.
  const Case cases[] = {
      {5, CardKindId::kStudent, "리더 설정(2번째 기록)"},
      {600, CardKindId::kStudent, "학생카드 설정(4번째 기록)"},
      {600, CardKindId::kAnswerKey, "정답카드 설정(3번째 기록)"},
      {1199, CardKindId::kStudent, "학생카드 설정(4번째 기록)"},
      {1200, CardKindId::kStudent, nullptr},
      {1200, CardKindId::kScore, "점수카드 설정(7번째 기록)"},
      {2100, CardKindId::kScore, nullptr},
  };
  TempFolder folder;
  CardConfig().set_name(folder.File("CARD.CFG"));
  for (const Case& c : cases) {
    ScriptedDialogs dialogs;
    // Only the file's size decides these cases.
    folder.Write("CARD.CFG", std::string(c.size, '\x05'));
    const bool usable = CheckCardConfigForReading(c.kind);
    EXPECT_EQ(usable, c.missing == nullptr) << c.size;
    if (c.missing == nullptr) {
      EXPECT_TRUE(dialogs.shown.empty()) << c.size;
      continue;
    }
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.size;
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::kWarning);
    // The warning names the missing record and the file's actual size in bytes.
    EXPECT_NE(dialogs.shown[0].text.find(c.missing), std::string::npos) << dialogs.shown[0].text;
    EXPECT_NE(dialogs.shown[0].text.find("파일 크기가 " + std::to_string(c.size) + " 바이트"),
              std::string::npos)
        << dialogs.shown[0].text;
  }
  // The last write left 2100 bytes, enough for the student record, so the shortfall text is empty.
  EXPECT_EQ(CardConfigShortfall(CardKindId::kStudent), "");
  // At 600 bytes, the full message names the file, its size, the missing record, the 1200 bytes it
  // needs, and how to recover.
  folder.Write("CARD.CFG", std::string(600, '\0'));
  EXPECT_EQ(CardConfigShortfall(CardKindId::kStudent),
            "CARD.CFG 파일이 손상되었거나 완전하지 않습니다.\n\n파일 크기가 600 바이트라서 "
            "학생카드 설정(4번째 기록)을 담지 못합니다 (1200 바이트 이상 필요).\n\n백업해 둔 "
            "CARD.CFG로 되돌리거나, 카드설정 화면에서 학생카드 설정을 다시 저장한 다음 이 "
            "화면을 다시 여세요.");
}

}  // namespace
}  // namespace tallyo
