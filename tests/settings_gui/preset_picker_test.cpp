// The preset picker over a temporary program folder with a few preset
// pictures: the list of a kind, the question before a design is chosen, and
// the picture shown at its own size or fitted.
#include "settings/gui/preset_picker.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "core/files.h"
#include "gui/qt_text.h"
#include "settings/layout_presets.h"
#include "support/screen_test_app.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::testing {
namespace {

// The preset folder's name as the logic spells it (this file's literals are UTF-8).
std::string PresetFolder() {
  return Cp("카드설정파일");
}

class PresetPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureScreenTestApp();
    // Pictures and layout texts are saved into this folder, so it must exist first.
    ASSERT_TRUE(CreateFolder(folder.File(PresetFolder())));
  }
  // The picker is destroyed while the folder and the scripted dialogs still exist.
  void TearDown() override { picker.reset(); }

  // A picture of `size` for preset `number` of `kind`.
  void PutPicture(CardKindId kind, int number, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    FilePath path = PresetFilePath(folder.path(), kind, number, "jpg");
    // Saving under PresetFilePath puts the picture where the picker's own file naming looks for
    // it.
    ASSERT_TRUE(picture.save(FromFilePath(path), "JPG"));
  }
  void PutLayoutText(CardKindId kind, int number) {
    // A minimal layout text holding only the end line.
    folder.Write(PresetFolder() + "/" + PresetFileName(kind, number, "txt"), "[end]\r\n");
  }

  TFormVlData0& Show(CardKindId kind) {
    // Each call replaces and destroys the previous picker.
    picker = std::make_unique<TFormVlData0>(kind);
    picker->show();
    return *picker;
  }

  TempFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TFormVlData0> picker;
};

TEST_F(PresetPickerTest, ScorePickerListsItsFourDesignsWithTheFirstOnesPicture) {
  PutPicture(CardKindId::kScore, 1, {300, 200});
  TFormVlData0& shown = Show(CardKindId::kScore);
  EXPECT_EQ(shown.windowTitle(), QStringLiteral("점수카드 자동 설정"));
  EXPECT_EQ(shown.title_label->text(), QStringLiteral("점수카드 선택"));
  EXPECT_TRUE(shown.windowState() & Qt::WindowMaximized);
  // The score kind offers four designs, labelled "NN. description".
  ASSERT_EQ(shown.card_combo->count(), 4);
  EXPECT_EQ(shown.card_combo->itemText(0), QStringLiteral("01. 20명 입력 (정수 2자리)"));
  EXPECT_EQ(shown.card_combo->itemText(3),
            QStringLiteral("04. 64명 입력 (정수 2자리 + 소수 1자리)"));
  EXPECT_EQ(shown.card_combo->currentIndex(), 0);
  // The first design's picture is shown at its stored size.
  EXPECT_EQ(shown.picture_area->picture().size(), QSize(300, 200));
  // Initial focus goes to the close button, not the choose button.
  EXPECT_EQ(shown.focusWidget(), shown.close_button);
  EXPECT_TRUE(shown.chosen_file().empty());
  // These child widgets must be found by these object names.
  for (const char* name : {"TitLabel", "CardCombo", "BitBtn2", "BitBtn3", "Image1"}) {
    EXPECT_NE(shown.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PresetPickerTest, ConfirmingChoosesTheSelectedDesignsLayoutFile) {
  PutPicture(CardKindId::kStudent, 1, {100, 100});
  PutPicture(CardKindId::kStudent, 3, {100, 100});
  PutLayoutText(CardKindId::kStudent, 3);
  TFormVlData0& shown = Show(CardKindId::kStudent);
  // Index 2 is design 3, so the chosen file is hak03.txt. The Yes answer is queued before the
  // click.
  shown.card_combo->setCurrentIndex(2);
  dialogs.yes_no = {true};
  shown.choose_button->click();
  EXPECT_EQ(shown.chosen_file(), folder.File(PresetFolder() + "/hak03.txt"));
  EXPECT_FALSE(shown.isVisible());
  EXPECT_EQ(shown.result(), QDialog::Accepted);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().kind, "yesno");
  EXPECT_EQ(dialogs.Last().caption, Cp("학생카드 설정 확인"));
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kQuestion);
  EXPECT_EQ(dialogs.Last().text,
            Cp("현재 화면에 보이는 카드로 학생카드 설정을 바꿉니다.\n\n카드 설정이 바뀌므로 "
               "가능하면 CARD.CFG 파일을 백업 후 작업하십시오.\n\n작업을 진행할까요?"));
}

TEST_F(PresetPickerTest, NoKeepsThePickerOpenOnTheSameDesign) {
  PutPicture(CardKindId::kAnswerKey, 1, {100, 100});
  PutPicture(CardKindId::kAnswerKey, 5, {100, 100});
  TFormVlData0& shown = Show(CardKindId::kAnswerKey);
  shown.card_combo->setCurrentIndex(4);
  dialogs.yes_no = {false};
  shown.choose_button->click();
  // After No, the picker stays open on the same design, nothing is chosen, and only the one
  // question was shown.
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.card_combo->currentIndex(), 4);
  EXPECT_TRUE(shown.chosen_file().empty());
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PresetPickerTest, ClosingChoosesNothingAndAsksNothing) {
  PutPicture(CardKindId::kScore, 1, {100, 100});
  PutLayoutText(CardKindId::kScore, 1);
  TFormVlData0& by_button = Show(CardKindId::kScore);
  by_button.close_button->click();
  EXPECT_FALSE(by_button.isVisible());
  EXPECT_EQ(by_button.result(), QDialog::Rejected);
  EXPECT_TRUE(by_button.chosen_file().empty());

  TFormVlData0& by_close_box = Show(CardKindId::kScore);
  // Closing the window also chooses nothing; neither way of closing shows a dialog.
  EXPECT_TRUE(by_close_box.close());
  EXPECT_TRUE(by_close_box.chosen_file().empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PresetPickerTest, AClickFitsThePictureAndAnotherSelectionShowsItsOwnSizeAgain) {
  PutPicture(CardKindId::kStudent, 1, {2400, 1600});
  PutPicture(CardKindId::kStudent, 2, {2000, 1400});
  TFormVlData0& shown = Show(CardKindId::kStudent);
  // The window is smaller than the picture, so at its own size the picture needs scrolling. The
  // scroll-bar check also allows for an area that is not visible.
  shown.resize(800, 600);
  CardPictureArea* area = shown.picture_area;
  EXPECT_FALSE(area->fitted());
  EXPECT_EQ(area->canvas()->size(), QSize(2400, 1600));
  EXPECT_TRUE(area->horizontalScrollBar()->maximum() > 0 || !area->isVisible());

  QTest::mouseClick(area->canvas(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(area->fitted());
  QApplication::processEvents();
  // The fitted canvas takes the viewport's size once pending events are processed.
  EXPECT_EQ(area->canvas()->size(), area->viewport()->size());

  // Selecting another design returns to its own size.
  shown.card_combo->setCurrentIndex(1);
  EXPECT_FALSE(area->fitted());
  EXPECT_EQ(area->canvas()->size(), QSize(2000, 1400));

  // A second click undoes the fit, so two clicks end at the picture's own size.
  QTest::mouseClick(area->canvas(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseClick(area->canvas(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(area->fitted()) << "a second click shows the own size again";
}

TEST_F(PresetPickerTest, MissingFilesAreNamedAndAMissingPictureKeepsTheLastOne) {
  PutPicture(CardKindId::kStudent, 1, {120, 80});
  TFormVlData0& shown = Show(CardKindId::kStudent);
  // hak02.jpg is missing: a notice names it, and the 120x80 picture stays shown.
  shown.card_combo->setCurrentIndex(1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.Last().text,
            folder.File(PresetFolder() + "/hak02.jpg").UserText() + Cp(" 파일이 없습니다"));
  EXPECT_EQ(dialogs.Last().caption, Cp("알림"));
  EXPECT_EQ(shown.picture_area->picture().size(), QSize(120, 80));

  // Confirmed without its layout file: named, and the picker closes.
  dialogs.yes_no = {true};
  shown.choose_button->click();
  // Three dialogs in all: the missing-picture notice, the question, and the missing-layout notice.
  // The picker still closes.
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.Last().text,
            folder.File(PresetFolder() + "/hak02.txt").UserText() + Cp(" 파일이 없습니다"));
  EXPECT_FALSE(shown.isVisible());
}

}  // namespace
}  // namespace tallyo::testing
