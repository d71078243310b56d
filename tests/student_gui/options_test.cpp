// The options panel and its tallyo.ini keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "core/ini_file.h"
#include "student_screen_fixture.h"

namespace tallyo::testing {
namespace {

using OptionsTest = StudentScreenTest;

TEST_F(OptionsTest, MissingKeysGiveTheDefaults) {
  Show();
  // With no tallyo.ini keys, the numeric fields start at 2, 3, 5 and 1.
  EXPECT_EQ(Child<QLineEdit>("Edit5")->text(), "2");
  EXPECT_EQ(Child<QLineEdit>("Edit6")->text(), "3");
  EXPECT_EQ(Child<QLineEdit>("Edit4")->text(), "5");
  EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), "1");
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 0);
  for (const char* box :
       {"CheckBox1", "CheckBox2", "CheckBox6", "CheckBox7", "CheckBox9", "CheckBox10"}) {
    EXPECT_FALSE(Child<QCheckBox>(box)->isChecked()) << box;
  }
  // Only CheckBox3 and CheckBox4 start checked.
  EXPECT_TRUE(Child<QCheckBox>("CheckBox3")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("CheckBox4")->isChecked());
}

TEST_F(OptionsTest, KeysRoundTripAndFourAreWrittenButNeverRead) {
  // The stored texts include "4x", " 7" and "09" to show how numbers are parsed.
  folder.Write("tallyo.ini",
               "[CONFIG]\r\nvl_card2_CheckBox2=1\r\nvl_card2_Edit5=4x\r\nvl_card2_Edit6= 7\r\n"
               "vl_card2_CheckBox1=1\r\nvl_card2_CheckBox10=1\r\nvl_card2_Edit4=09\r\n"
               "vl_card2_Edit1=5\r\nvl_card2_HakCombo=2\r\nvl_card2_CheckBox3=0\r\n"
               "vl_card2_CheckBox4=0\r\nvl_card2_CheckBox6=1\r\nvl_card2_CheckBox7=1\r\n");
  Show();
  EXPECT_TRUE(Child<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("CheckBox10")->isChecked());
  // Numbers come back as the decimal value of the stored text.
  EXPECT_EQ(Child<QLineEdit>("Edit5")->text(), "4");
  EXPECT_EQ(Child<QLineEdit>("Edit6")->text(), "7");
  EXPECT_EQ(Child<QLineEdit>("Edit4")->text(), "9");
  EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), "5");
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 2);
  // CheckBox3, 4, 6 and 7 ignore their stored values and take their defaults, because their keys
  // are written but never read.
  EXPECT_TRUE(Child<QCheckBox>("CheckBox3")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("CheckBox4")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox6")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox7")->isChecked());

  // The options apply while the panel is hidden.
  EXPECT_FALSE(Child<QWidget>("ConditionPanel")->isVisible());
  // The checking options follow the loaded fields even with the panel hidden: CheckBox2 gives 1,
  // Edit5 gives 4, Edit6 gives 7 and Edit4 gives 9.
  StudentCheckingOptions checking = screen->CheckingOptions();
  EXPECT_TRUE(checking.stop_on_multiple_marks);
  EXPECT_EQ(checking.multiple_marks, 4);
  EXPECT_EQ(checking.multiple_questions, 7);
  EXPECT_EQ(checking.blank_questions, 9);

  Child<QCheckBox>("CheckBox3")->setChecked(false);
  Child<QCheckBox>("CheckBox4")->setChecked(false);
  Child<QCheckBox>("CheckBox6")->setChecked(true);
  Child<QCheckBox>("CheckBox7")->setChecked(true);
  Child<QCheckBox>("CheckBox2")->setChecked(false);
  Child<QLineEdit>("Edit1")->setText("abc");
  Child<QLineEdit>("Edit5")->setText("12");
  Child<QComboBox>("HakCombo")->setCurrentIndex(1);
  // Closing the form writes every key back.
  screen->FormClose();

  const std::vector<std::pair<const char*, const char*>> written = {
      {"vl_card2_CheckBox2", "0"}, {"vl_card2_Edit5", "12"},     {"vl_card2_Edit6", "7"},
      {"vl_card2_CheckBox1", "1"}, {"vl_card2_CheckBox10", "1"}, {"vl_card2_Edit4", "9"},
      {"vl_card2_Edit1", "abc"},   {"vl_card2_HakCombo", "1"},   {"vl_card2_CheckBox3", "0"},
      {"vl_card2_CheckBox6", "1"}, {"vl_card2_CheckBox7", "1"},  {"vl_card2_CheckBox4", "0"}};
  // "abc" is written as typed, while numbers loaded earlier are written as their parsed values, so
  // " 7" becomes "7" and "09" becomes "9".
  for (const auto& [key, value] : written) EXPECT_EQ(ReadConfig(key, "?"), value) << key;
  // CheckBox9 has no key written.
  EXPECT_EQ(ReadConfig("vl_card2_CheckBox9", "none"), "none");

  Show();
  // The four unread boxes are back at their defaults despite the values just written.
  EXPECT_TRUE(Child<QCheckBox>("CheckBox3")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("CheckBox4")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox6")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox7")->isChecked());
  // "abc" has no leading digits, so it reads back as 0.
  EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), "0");
  EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 1);
}

TEST_F(OptionsTest, GradeOutsideTheListReadsAsFirstGrade) {
  // Values out of range and non-numbers all fall back to index 0.
  for (const char* stored : {"7", "-1", "x"}) {
    folder.Write("tallyo.ini", std::string("[CONFIG]\r\nvl_card2_HakCombo=") + stored + "\r\n");
    Show();
    EXPECT_EQ(Child<QComboBox>("HakCombo")->currentIndex(), 0) << stored;
  }
}

TEST_F(OptionsTest, IgnoringTheSubjectCodeWarnsOnlyWhenChecked) {
  Show();
  QCheckBox* box = Child<QCheckBox>("CheckBox9");
  // Checking the box shows one notice, and unchecking it shows nothing more.
  box->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].caption, Cp("알림"));
  EXPECT_TRUE(dialogs.shown[0].text.starts_with(Cp("학생이 표기한 과목코드를 무시하므로")));
  EXPECT_TRUE(screen->ReadingOptions().ignore_subject_code);
  box->click();
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(OptionsTest, PanelButtonsShowAndHideTheOptions) {
  Show();
  // Only one of the two buttons is visible at a time.
  auto* view = Child<QToolButton>("PanelView");
  auto* hide = Child<QToolButton>("PanelHide");
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(hide->isVisible());
  view->click();
  EXPECT_TRUE(Child<QWidget>("ConditionPanel")->isVisible());
  EXPECT_FALSE(view->isVisible());
  hide->click();
  EXPECT_FALSE(Child<QWidget>("ConditionPanel")->isVisible());
  EXPECT_TRUE(view->isVisible());
}

}  // namespace
}  // namespace tallyo::testing
