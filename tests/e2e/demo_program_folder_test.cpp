// The demo program folder: what the run command prepares before it starts
// the program.
#include "tools/demo/demo_program_folder.h"

#include <gtest/gtest.h>

#include "core/card_kinds.h"
#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/cardgen/student_card_marks.h"

namespace tallyo {
namespace {

using testing::TempFolder;

class DemoProgramFolderTest : public ::testing::Test {
 protected:
  // CardConfig is shared program state, so SetUp points it at demo/CARD.CFG inside this test's own
  // temp folder. The layouts PrepareDemoProgramFolder writes and the ones LayoutRecord::Load reads
  // back then come from the same record file.
  void SetUp() override { CardConfig().set_name(folder.File("demo/CARD.CFG")); }
  // TearDown closes the card file and resets the global Reader. Without the reset, a test that ran
  // InitSettings would hand its reader type, port and speed to the next test.
  void TearDown() override {
    CardConfig().Close();
    Reader = ReaderSettings{};
  }

  TempFolder folder;
};

TEST_F(DemoProgramFolderTest, NewFolderHoldsSchoolKindReaderSettingsAndLayouts) {
  // School kind 1 is written to varnel.cfg as the single line "1\r\n", and ReadSchoolKind reads it
  // back as 1.
  ASSERT_TRUE(PrepareDemoProgramFolder(folder.File("demo/"), 1));
  EXPECT_EQ(folder.Read("demo/varnel.cfg"), "1\r\n");
  EXPECT_EQ(ReadSchoolKind(folder.File("demo/varnel.cfg")), 1);

  // InitSettings loads the prepared folder's reader settings into the global Reader, and these are
  // the values the demo gives it.
  InitSettings();
  EXPECT_EQ(Reader.type, 7);
  EXPECT_EQ(Reader.port, 0);
  EXPECT_EQ(Reader.speed, 2);
  EXPECT_EQ(Reader.sensitivity, 5);
  // Each card kind keeps its layout at its own record number in CARD.CFG. Comparing raw bytes
  // catches any item that differs from the built-in demo layout.
  const std::pair<int, LayoutRecord> layouts[] = {
      {CardKindOf(CardKindId::kAnswerKey).record, DemoAnswerKeyLayout()},
      {CardKindOf(CardKindId::kStudent).record, DemoStudentLayout()},
      {CardKindOf(CardKindId::kScore).record, DemoScoreLayout()},
  };
  for (const auto& [record, layout] : layouts) {
    EXPECT_EQ(LayoutRecord::Load(record).bytes, layout.bytes) << "record " << record;
  }
}

// The second preparation runs over a folder whose school kind and student layout were changed
// after the first one, and it must leave both changes in place.
TEST_F(DemoProgramFolderTest, ExistingFilesAreKept) {
  ASSERT_TRUE(PrepareDemoProgramFolder(folder.File("demo/"), 1));
  folder.Write("demo/varnel.cfg", "0\r\n");
  LayoutRecord changed = DemoStudentLayout();
  changed.SetItem(student_items::kQuestionCount, 40);
  // WriteLayoutRecord returns 1 when it has written the record.
  ASSERT_EQ(WriteLayoutRecord(changed.bytes.data(), CardKindOf(CardKindId::kStudent).record), 1);

  ASSERT_TRUE(PrepareDemoProgramFolder(folder.File("demo/"), 1));
  EXPECT_EQ(folder.Read("demo/varnel.cfg"), "0\r\n");
  EXPECT_EQ(LayoutRecord::Load(CardKindOf(CardKindId::kStudent).record)
                .Item(student_items::kQuestionCount),
            40);
}

// A plain file named "plain-file" means no folder can be made beneath it. Preparation returns
// false and shows exactly one dialog, naming the folder in user text.
TEST_F(DemoProgramFolderTest, FolderThatCannotBeMadeFailsWithAMessage) {
  testing::ScriptedDialogs dialogs;
  folder.Write("plain-file", "");
  EXPECT_FALSE(PrepareDemoProgramFolder(folder.File("plain-file/demo/"), 0));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            folder.File("plain-file/demo/").UserText() + " 폴더를 만들 수 없습니다");
}

TEST(DemoStudentLayout, EveryFieldLiesOnTheCard) {
  const LayoutRecord layout = DemoStudentLayout();
  // LayoutFootprint marks every cell of every field. Each marked cell must lie within the card's
  // column count, and the count of cells is 485 by the sum below.
  const Sheet footprint = cardgen::LayoutFootprint(layout);
  int marked = 0;
  for (int column = 1; column <= kSheetColumns; ++column) {
    for (int line = 1; line <= kSheetLines; ++line) {
      if (!footprint.IsMarked(column, line)) continue;
      ++marked;
      EXPECT_LE(column, layout.Item(kCardColumnsItem)) << "line " << line;
    }
  }
  // 3 grade, 13 class, 20 number, 20 subject, 4 department, 5 absence, 60
  // score and 300 answer positions, 5 x 12 point marks.
  EXPECT_EQ(marked, 3 + 13 + 20 + 20 + 4 + 5 + 60 + 300 + 60);
}

}  // namespace
}  // namespace tallyo
