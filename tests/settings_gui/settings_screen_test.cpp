// The settings screen over a temporary CARD.CFG: what it shows, how edits in
// its tables reach the file, and the question before changes are lost.
#include "settings/gui/settings_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/cp949.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "settings/gui/layout_picture_view.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::testing {
namespace {

// Dialog texts are recorded as CP949 bytes, so an expected message is converted from UTF-8 before
// it is compared.
std::string Cp(const char* utf8) {
  return Utf8ToCp949(utf8);
}

// Records are numbered from 1, so record r starts r - 1 records in; a kind whose record is 3
// starts at 2 * kRecordSize.
size_t RecordOffset(CardKindId id) {
  return static_cast<size_t>(CardKindOf(id).record - 1) * kRecordSize;
}

// Eight records of a varying byte pattern, so a value written at the wrong offset changes the
// whole-file comparison: byte 0 is 1, byte 1 is 6, and byte 20 is 101 % 97 = 4. The second record
// then starts with seven fixed bytes. Its byte 0 of 1 matches the index 1 that ComboBox1 shows,
// and its byte 1 of 0 is what a port choice overwrites.
std::string Fixture() {
  std::string content(8 * kRecordSize, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 5 + 1) % 97);
  const char reader[] = {1, 0, 0, 0, 1, 0, 5};
  content.replace(kRecordSize, sizeof reader, reader, sizeof reader);
  return content;
}

class SettingsScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // argc and argv must outlive the QApplication, hence static. One application serves the whole
    // suite and is reused if it already exists.
    static int argc = 1;
    static char name[] = "settings_gui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  // SchoolKind is a global that changes what the screen shows. Each test starts at kind 1 on a
  // fresh copy of the fixture, with the card settings pointed at that copy, and TearDown puts the
  // saved kind back.
  void SetUp() override {
    saved_school_kind_ = SchoolKind;
    SchoolKind = 1;
    folder.Write("CARD.CFG", Fixture());
    CardConfig().set_name(folder.File("CARD.CFG"));
  }
  void TearDown() override {
    // The screen is destroyed first, while the test's school kind is still in place.
    screen.reset();
    SchoolKind = saved_school_kind_;
  }

  TFormVlData& Show() {
    // Each call replaces any earlier screen, so a test may rewrite the file and show it again.
    // FormShow is called by hand after show(), and the checks that follow read the tables it
    // filled.
    screen = std::make_unique<TFormVlData>();
    screen->resize(1200, 700);
    screen->show();
    screen->FormShow();
    return *screen;
  }

  template <typename T>
  T* Child(const char* name) {
    // A missing widget fails the test with its object name, but null is still returned to the
    // caller.
    T* found = screen->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Types `value` into the "설정" cell of layout item `item` and presses Enter.
  void TypeItem(const char* table_name, int item, const QString& value) {
    // Items are numbered from 1 and the value sits in column 2, so item 35 is row 34. The table's
    // tab is made current first so that its editor is a live widget, and selectAll makes the typed
    // text replace the old value.
    auto* table = Child<QTableView>(table_name);
    auto* tabs = Child<QTabWidget>("PageControl1");
    tabs->setCurrentWidget(table->parentWidget());
    table->setCurrentIndex(table->model()->index(item - 1, 2));
    QWidget* editor = table->indexWidget(table->currentIndex());
    ASSERT_NE(editor, nullptr);
    auto* spin = qobject_cast<QSpinBox*>(editor);
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, value);
    QTest::keyClick(spin, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits after the key
  }

  ScriptedDialogs dialogs;
  TempFolder folder;
  std::unique_ptr<TFormVlData> screen;
  int saved_school_kind_ = 0;
};

TEST_F(SettingsScreenTest, ShowsEveryTabAndClosesWithoutAQuestion) {
  TFormVlData& shown = Show();
  auto* tabs = Child<QTabWidget>("PageControl1");
  // The screen opens on the second tab, and the fifth tab, index 4, is the old-settings import.
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(tabs->count(), 5);
  EXPECT_TRUE(tabs->isTabEnabled(4));
  struct Table {
    const char* name;
    int rows;
  };
  // The row count of each layout table; each table's first item is labelled as covering the whole
  // card.
  for (Table t : {Table{"OvcTable2", 117}, Table{"OvcTable3", 114}, Table{"OvcTable4", 113}}) {
    auto* table = Child<QTableView>(t.name);
    EXPECT_EQ(table->model()->rowCount(), t.rows) << t.name;
    EXPECT_TRUE(
        table->model()->index(0, 1).data().toString().startsWith(QStringLiteral("카드 전체")));
  }
  auto* students = Child<QTableView>("OvcTable2");
  // Item 35 of the student table shows byte 48 of the student record. Items map to the byte 13
  // places on, as the import test's numbers also show.
  EXPECT_EQ(students->model()->index(34, 2).data().toInt(),
            static_cast<uint8_t>(Fixture()[RecordOffset(CardKindId::kStudent) + 48]));
  EXPECT_EQ(Child<QComboBox>("ComboBox1")->currentIndex(), 1);
  EXPECT_FALSE(Child<QComboBox>("ComboBox0")->isEnabled());
  EXPECT_FALSE(Child<QWidget>("AdvGlowButton8")->isEnabled());
  // Nothing was edited, so closing must record no dialog.
  EXPECT_FALSE(shown.settings().changed());
  shown.FormClose();
  EXPECT_TRUE(dialogs.shown.empty());
}

// Every layout tab has its import and export buttons. An import through them
// first ends the cell being typed in (offering to save it), then every tab
// shows the file's layout with nothing left to save.
TEST_F(SettingsScreenTest, ImportButtonShowsTheImportedLayout) {
  TFormVlData& shown = Show();
  for (const char* name : {"AdvGlowButton1", "AdvGlowButton3", "AdvGlowButton5"}) {
    EXPECT_TRUE(Child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_EQ(Child<QPushButton>(name)->accessibleName(), QStringLiteral("카드 설정 가져오기"));
  }
  for (const char* name : {"AdvGlowButton2", "AdvGlowButton4", "AdvGlowButton6"}) {
    EXPECT_TRUE(Child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_EQ(Child<QPushButton>(name)->accessibleName(), QStringLiteral("카드 설정 내보내기"));
  }

  // Settings bytes 0, then byte k holds 213 - k.
  std::string text;
  for (int k = 0; k < 128; ++k) text += std::to_string(k < 14 ? 0 : 213 - k) + ", pos\r\n";
  folder.Write("dap.txt", text + "[end]\r\n");
  auto* table = Child<QTableView>("OvcTable3");
  Child<QTabWidget>("PageControl1")->setCurrentWidget(table->parentWidget());
  // 77 is typed into row 4 without Enter, so the cell is still being edited when the import button
  // is pressed.
  table->setCurrentIndex(table->model()->index(4, 2));
  auto* spin = qobject_cast<QSpinBox*>(table->indexWidget(table->currentIndex()));
  ASSERT_NE(spin, nullptr);
  spin->selectAll();
  QTest::keyClicks(spin, QStringLiteral("77"));

  // The scripted answers are used in the order the questions come, and the third dialog recorded
  // is the save question for the pending edit.
  dialogs.yes_no = {true, false};
  dialogs.open_files = {folder.File("dap.txt")};
  Child<QPushButton>("AdvGlowButton3")->click();
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[2].text, Cp("수정된 내용을 저장할까요?"));
  EXPECT_EQ(dialogs.Last().text, Cp("정답카드 설정 완료"));
  // Row 4 shows the imported 195, not the typed 77.
  EXPECT_EQ(table->model()->index(0, 2).data().toInt(), 199);
  EXPECT_EQ(table->model()->index(4, 2).data().toInt(), 195);
  EXPECT_EQ(table->model()->index(113, 2).data().toInt(), 86);
  EXPECT_EQ(Child<QComboBox>("JungdapSheetCombo1")->currentIndex(), 0);
  EXPECT_FALSE(shown.settings().changed());
  // Only the table's 114 items are written: byte 127 takes 86, while byte 128 keeps the fixture's
  // value.
  EXPECT_EQ(
      folder.Read("CARD.CFG").substr(RecordOffset(CardKindId::kAnswerKey) + 127, 2),
      std::string({static_cast<char>(86), Fixture()[RecordOffset(CardKindId::kAnswerKey) + 128]}));
}

TEST_F(SettingsScreenTest, ClosingAfterAnEditAsksAndYesWritesIt) {
  // Both answers in turn, each on a fresh copy of the fixture and a freshly shown screen.
  for (bool yes : {false, true}) {
    folder.Write("CARD.CFG", Fixture());
    TFormVlData& shown = Show();
    TypeItem("OvcTable2", 35, QStringLiteral("42"));
    EXPECT_TRUE(shown.settings().changed());
    // Moving to another tab before closing does not drop the edit, and the question still comes.
    Child<QTabWidget>("PageControl1")->setCurrentIndex(2);
    dialogs.yes_no.push_back(yes);
    shown.FormClose();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.Last().text, Cp("수정된 내용을 저장할까요?"));
    dialogs.shown.clear();
    std::string expected = Fixture();
    // Yes writes only byte 48 of the student record, which is item 35 typed as 42; No leaves the
    // file exactly as the fixture.
    if (yes) expected[RecordOffset(CardKindId::kStudent) + 48] = 42;
    EXPECT_EQ(folder.Read("CARD.CFG"), expected) << yes;
  }
}

// Enter moves down a row; choosing another row and typing changes that row,
// not the one below it.
TEST_F(SettingsScreenTest, TypingAfterAMoveChangesTheRowMovedTo) {
  Show();
  auto* table = Child<QTableView>("OvcTable2");
  // Item 18 (row 17) is read before any typing, so the test can tell if typing lands one row too
  // low.
  const int below_before = table->model()->index(17, 2).data().toInt();
  TypeItem("OvcTable2", 1, QStringLiteral("33"));
  // The Enter that ended item 1 moved the current cell to row 1; TypeItem then selects row 16
  // itself.
  EXPECT_EQ(table->currentIndex().row(), 1) << "Enter moves down one row";
  TypeItem("OvcTable2", 17, QStringLiteral("44"));
  EXPECT_EQ(table->model()->index(0, 2).data().toInt(), 33);
  EXPECT_EQ(table->model()->index(16, 2).data().toInt(), 44);
  EXPECT_EQ(table->model()->index(17, 2).data().toInt(), below_before);
}

TEST_F(SettingsScreenTest, ValueAboveAByteIsRefusedInTheCell) {
  TFormVlData& shown = Show();
  auto* table = Child<QTableView>("OvcTable3");
  // A cell holds one byte, 0..255. The value 300 must leave the cell as it was and show one
  // message, and nothing may be marked as changed.
  int before = table->model()->index(4, 2).data().toInt();
  TypeItem("OvcTable3", 5, QStringLiteral("300"));
  EXPECT_EQ(table->model()->index(4, 2).data().toInt(), before);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(shown.settings().changed());
  // Enter moved on to the next row, as the Down key does.
  EXPECT_EQ(table->currentIndex().row(), 5);
}

TEST_F(SettingsScreenTest, SelectorsAndTheCheckBoxMarkAChangeAndSave) {
  TFormVlData& shown = Show();
  auto* port = Child<QComboBox>("ComboBox2");
  // setCurrentIndex alone does not emit activated, because Qt sends that signal only for a user's
  // choice. The signal is therefore emitted by hand to reach the screen's handler.
  port->setCurrentIndex(3);
  emit port->activated(3);
  EXPECT_TRUE(shown.settings().changed());
  auto* layout_setting = Child<QComboBox>("JungdapSheetCombo1");
  layout_setting->setCurrentIndex(1);
  emit layout_setting->activated(1);
  // The save button is given focus before it is clicked, as a user's click would do.
  Child<QCheckBox>("CheckBox1")->click();
  Child<QWidget>("BitBtn12")->setFocus();
  QTest::mouseClick(Child<QWidget>("BitBtn12"), Qt::LeftButton);
  // Saving clears the changed mark and asks nothing. Port index 3 lands in byte 1 of the second
  // record, and the layout setting's index 1 lands in byte 0 of the answer-key record. The check
  // box is written to tallyo.ini rather than CARD.CFG.
  EXPECT_FALSE(shown.settings().changed());
  std::string expected = Fixture();
  expected[kRecordSize + 1] = 3;
  expected[RecordOffset(CardKindId::kAnswerKey)] = 1;
  EXPECT_EQ(folder.Read("CARD.CFG"), expected);
  EXPECT_NE(folder.Read("tallyo.ini").find("omr_student_one_hakgwa=1"), std::string::npos);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsScreenTest, MiddleSchoolShowsTheCheckBoxDisabled) {
  // Set before Show, so the newly built screen sees kind 0.
  SchoolKind = 0;
  Show();
  auto* check = Child<QCheckBox>("CheckBox1");
  EXPECT_FALSE(check->isHidden());
  EXPECT_FALSE(check->isEnabled());
  EXPECT_EQ(Child<QComboBox>("ComboBox0")->currentIndex(), 0);
}

TEST_F(SettingsScreenTest, OneSheetTestShowsItsMarksInTheGrid) {
  std::vector<Sheet> sheets(1);
  sheets[0].columns = 90;
  sheets[0].Mark(5, 1);
  ReaderSimulator reader(1, sheets);  // COM1, the port the fixture chose
  Show();
  auto* grid = Child<QTableWidget>("RzStringGrid1");
  ASSERT_EQ(grid->rowCount(), 14);
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("12행"));
  EXPECT_EQ(grid->item(13, 0)->text(), QStringLiteral("칼럼"));
  Child<QPushButton>("BitBtn1")->click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(grid->item(12, 5)->text(), QStringLiteral("●"));
  EXPECT_EQ(grid->item(12, 6)->text(), QString());
  EXPECT_EQ(Child<QLabel>("LabelCardCount")->text(), QStringLiteral("1 매"));
  // Button1 empties the card count.
  Child<QPushButton>("Button1")->click();
  EXPECT_EQ(Child<QLabel>("LabelCardCount")->text(), QString());
}

// The last test sheet's marks are dotted over every layout picture at their
// cells (none past the card's width), and go when the test clears its marks
// (a new reader type).
TEST_F(SettingsScreenTest, LayoutPicturesShowTheTestSheetsMarks) {
  std::vector<Sheet> sheets(1);
  sheets[0].columns = 90;
  // Three marks near the left edge, plus one at column 80 that a picture of a narrower card must
  // leave out.
  const PictureCell marked[] = {{5, 1}, {9, 3}, {11, 12}, {80, 2}};
  for (PictureCell cell : marked) sheets[0].Mark(cell.column, cell.line);
  ReaderSimulator reader(1, sheets);
  Show();
  auto pictures = screen->findChildren<LayoutPictureView*>();
  ASSERT_FALSE(pictures.empty());
  std::vector<QImage> before;
  for (LayoutPictureView* picture : pictures) {
    // Before any read, no picture shows a mark, and each picture's image is kept for comparison
    // afterwards.
    EXPECT_FALSE(picture->ShowsMarkAt(5, 1));
    before.push_back(picture->grab().toImage());
  }

  Child<QPushButton>("BitBtn1")->click();
  ASSERT_TRUE(dialogs.shown.empty());
  for (qsizetype i = 0; i < pictures.size(); ++i) {
    LayoutPictureView* picture = pictures[i];
    SCOPED_TRACE(picture->accessibleName().toStdString());
    bool any_shown = false;
    for (PictureCell cell : marked) {
      // A mark belongs on a picture only if it falls within that picture's columns and lines.
      bool on_card = cell.column <= picture->columns() && cell.line <= picture->lines();
      EXPECT_EQ(picture->ShowsMarkAt(cell.column, cell.line), on_card)
          << cell.column << "," << cell.line;
      any_shown = any_shown || on_card;
    }
    // Each picture must show at least one mark, or the image comparison below would prove nothing.
    ASSERT_TRUE(any_shown);
    // Cells next to the marks stay empty, so a mark drawn one column or one line off fails here.
    for (PictureCell cell : {PictureCell{6, 1}, PictureCell{5, 2}, PictureCell{9, 4}}) {
      EXPECT_FALSE(picture->ShowsMarkAt(cell.column, cell.line));
    }
    const QImage after = picture->grab().toImage();
    EXPECT_NE(after, before[static_cast<size_t>(i)]);
    // The dot sits at the middle of its cell: column 1 at the left, line 1 at the bottom.
    auto middle = [&](PictureCell cell) {
      const double width = static_cast<double>(picture->width() - 1) / picture->columns();
      const double height = static_cast<double>(picture->height() - 1) / picture->lines();
      return QPoint(static_cast<int>((cell.column - 0.5) * width),
                    static_cast<int>((picture->lines() - cell.line + 0.5) * height));
    };
    EXPECT_EQ(after.pixelColor(middle({5, 1})), QColor(Qt::black));
    EXPECT_NE(after.pixelColor(middle({6, 1})), QColor(Qt::black));
  }

  auto* reader_type = Child<QComboBox>("ComboBox1");
  // Choosing another reader type clears the test sheet's marks from every picture.
  reader_type->setCurrentIndex(2);
  emit reader_type->activated(2);
  for (LayoutPictureView* picture : pictures) {
    for (PictureCell cell : marked) EXPECT_FALSE(picture->ShowsMarkAt(cell.column, cell.line));
  }
}

// Beside each layout table a picture of the layout; an item typed into the
// table moves its field at once, and the field of the row being edited is
// the highlighted one.
TEST_F(SettingsScreenTest, LayoutPictureFollowsTheTable) {
  Show();
  struct Picture {
    const char* table;
    const char* name;
  };
  for (Picture p :
       {Picture{"OvcTable2", "학생카드 배치도"}, Picture{"OvcTable3", "정답카드 배치도"}}) {
    LayoutPictureView* picture = nullptr;
    // Pictures are found by accessible name, and each must be visible within its table's tab page.
    for (auto* view : screen->findChildren<LayoutPictureView*>()) {
      if (view->accessibleName() == QString::fromUtf8(p.name)) picture = view;
    }
    ASSERT_NE(picture, nullptr) << p.name;
    EXPECT_TRUE(picture->isVisibleTo(Child<QTableView>(p.table)->parentWidget())) << p.name;
  }

  LayoutPictureView* picture = nullptr;
  for (auto* view : screen->findChildren<LayoutPictureView*>()) {
    if (view->accessibleName() == QStringLiteral("학생카드 배치도")) picture = view;
  }
  ASSERT_NE(picture, nullptr);
  // Digits down the column from the start line (the fixture's direction may
  // lead off the card).
  screen->settings().SetLayoutSettingPosition(CardKindId::kStudent,
                                              student_items::kIdentityDirectionSetting.index, 0);
  // A card of 45 columns with the grade field starting at column 10, line 5.
  auto* table = Child<QTableView>("OvcTable2");
  auto set_item = [&](int item, int value) {
    ASSERT_TRUE(table->model()->setData(table->model()->index(item - 1, 2), value, Qt::EditRole));
  };
  set_item(1, 45);
  set_item(17, 10);
  set_item(18, 5);
  table->setCurrentIndex(table->model()->index(17, 2));  // item 18, the grade's start line
  EXPECT_EQ(picture->columns(), 45);
  ASSERT_GE(picture->highlighted(), 0);
  // The highlighted field is the one for the current row. Its first item is 17 although the
  // current row is item 18, so one field covers several items.
  const PictureField& grade = picture->fields()[static_cast<size_t>(picture->highlighted())];
  EXPECT_EQ(grade.first_item.number, 17);
  ASSERT_FALSE(grade.cells.empty());
  EXPECT_EQ(grade.cells.front(), (PictureCell{10, 5}));
  const QImage before = picture->grab().toImage();

  set_item(17, 20);
  // The highlighted field is looked up again after the edit, rather than reusing the earlier
  // reference.
  const PictureField& moved = picture->fields()[static_cast<size_t>(picture->highlighted())];
  EXPECT_EQ(moved.cells.front(), (PictureCell{20, 5}));
  EXPECT_NE(picture->grab().toImage(), before);
}

// Tab 5 imports an old program's omr.ini: only the checked records change,
// and every tab shows what was written.
TEST_F(SettingsScreenTest, OldSettingsTabImportsTheCheckedItems) {
  ::setenv("WINEPREFIX", folder.path().c_str(), 1);  // no old program there
  TFormVlData& shown = Show();
  auto* items = Child<QGroupBox>("CheckList1");
  EXPECT_EQ(items->title(), QStringLiteral(" 가져올 항목 선택 "));
  QList<QCheckBox*> checks = items->findChildren<QCheckBox*>();
  // Three items in one group box, all checked at first, each with the same text and accessible
  // name.
  ASSERT_EQ(checks.size(), 3);
  const QString captions[] = {QStringLiteral("판독기 설정"), QStringLiteral("정답카드 설정"),
                              QStringLiteral("학생카드 설정")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(checks[i]->text(), captions[i]);
    EXPECT_EQ(checks[i]->accessibleName(), captions[i]);
    EXPECT_TRUE(checks[i]->isChecked());
  }
  auto* button = Child<QPushButton>("AdvGlowButton7");
  EXPECT_EQ(button->text(), QStringLiteral(" 카드리더기 설정 가져오기 ( omr.ini )"));

  // A high-school file for reader model 4, 33 student and 44 answer-key columns.
  std::string omr_ini;
  for (int k = 1; k <= 140; ++k) {
    omr_ini += k == 6 ? "4\r\n" : k == 7 ? "33\r\n" : k == 8 ? "44\r\n" : "0\r\n";
  }
  folder.Write("omr.ini", omr_ini);
  // With the reader item unchecked, record 2 of CARD.CFG must stay as in the fixture and ComboBox1
  // must stay at 1.
  checks[0]->setChecked(false);
  dialogs.yes_no.push_back(true);
  dialogs.open_files.push_back(folder.File("omr.ini"));
  Child<QTabWidget>("PageControl1")->setCurrentIndex(4);
  button->click();
  // Three dialogs in all, the last being the completion message.
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.Last().text, Cp("카드리더기 설정 가져오기 완료"));
  // Item 1 of each layout table is its column count, so the imported 33 and 44 show in row 0.
  EXPECT_EQ(Child<QTableView>("OvcTable2")->model()->index(0, 2).data().toInt(), 33);
  EXPECT_EQ(Child<QTableView>("OvcTable3")->model()->index(0, 2).data().toInt(), 44);
  EXPECT_EQ(Child<QComboBox>("ComboBox1")->currentIndex(), 1);  // the reader was not checked
  EXPECT_EQ(folder.Read("CARD.CFG").substr(kRecordSize, kRecordSize),
            Fixture().substr(kRecordSize, kRecordSize));
  // The import writes the file itself, which leaves nothing to save.
  EXPECT_FALSE(shown.settings().changed());
  ::unsetenv("WINEPREFIX");
}

}  // namespace
}  // namespace tallyo::testing
