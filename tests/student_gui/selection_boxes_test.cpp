// Grade list, department and subject boxes: key filtering, focus and the
// checks before reading.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "student_screen_fixture.h"

namespace tallyo::testing {
namespace {

class SelectionBoxesTest : public StudentScreenTest {
 protected:
  // The screen with keyboard focus, as the user meets it.
  void ShowActive() {
    // Activating the window and waiting for it lets QApplication::focusWidget report the focused
    // box.
    Show();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  }
};

TEST_F(SelectionBoxesTest, BoxesTakeTwoDigitsOnlyAndEnterMovesOn) {
  ShowActive();
  auto* department = Child<QLineEdit>("KyeEdit");
  auto* subject = Child<QLineEdit>("GwaEdit");
  EXPECT_EQ(QApplication::focusWidget(), department);
  // Non-digits are dropped and only two digits are kept: "1", "2" and "7" arrive, and "12" stays.
  QTest::keyClicks(department, "a-1 x27");
  EXPECT_EQ(department->text(), "12");
  QTest::keyClick(department, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), subject);

  QTest::keyClicks(subject, "?5");
  EXPECT_EQ(subject->text(), "5");
  // Enter moves focus to the read button and pads the subject to two digits.
  QTest::keyClick(subject, Qt::Key_Enter);
  // Leaving the subject box writes its code in two digits.
  EXPECT_EQ(subject->text(), "05");
  EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>("BitBtn1"));
}

TEST_F(SelectionBoxesTest, ChoosingAGradeMovesTheFocusOn) {
  ShowActive();
  auto* grade = Child<QComboBox>("HakCombo");
  grade->setFocus();
  // Emitting activated stands for the user choosing the third grade entry.
  emit grade->activated(2);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("KyeEdit"));
}

TEST_F(SelectionBoxesTest, ReadingNeedsSubjectThenDepartment) {
  Show();
  // With both boxes empty, the subject is asked for first.
  Child<QPushButton>("BitBtn1")->click();
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{Cp("'카드 과목코드' 를 입력하세요")});

  Child<QLineEdit>("GwaEdit")->setText("5");
  Child<QPushButton>("BitBtn1")->click();
  // The subject is padded even though the read is refused for the missing department.
  EXPECT_EQ(Child<QLineEdit>("GwaEdit")->text(), "05");
  EXPECT_EQ(dialogs.Last().text, Cp("'카드 학과코드' 를 입력하세요"));
  EXPECT_EQ(dialogs.Last().caption, Cp("알림"));
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(SelectionBoxesTest, DepartmentBoxFollowsTheSchoolKind) {
  struct Case {
    int school_kind;
    bool force_one;
    bool shown;
    bool enabled;
    const char* text;
    const char* focused;
  };
  // Kind 0 hides the department box and sets "1". Kind 1 with ForceDepartmentOne shows it disabled
  // with "1", and plain kind 1 shows it empty, enabled and focused.
  for (const Case& c :
       {Case{0, false, false, true, "1", "GwaEdit"}, Case{1, true, true, false, "1", "GwaEdit"},
        Case{1, false, true, true, "", "KyeEdit"}}) {
    SchoolKind = c.school_kind;
    ForceDepartmentOne = c.force_one;
    Show();
    auto* department = Child<QLineEdit>("KyeEdit");
    // isHidden is used, so the check concerns the box's own hidden state, not its parents'.
    EXPECT_EQ(!department->isHidden(), c.shown) << c.school_kind << c.force_one;
    EXPECT_EQ(!Child<QLabel>("KyeLabel")->isHidden(), c.shown);
    EXPECT_EQ(department->isEnabled(), c.enabled);
    EXPECT_EQ(department->text(), c.text);
    EXPECT_EQ(screen->focusWidget(), Child<QWidget>(c.focused));
  }
}

TEST_F(SelectionBoxesTest, FirstCardLocksTheSelectionUntilReset) {
  Show();
  StudentCardEntry card;
  card.class_no = 3;
  card.number = 7;
  // A card entered directly, with no reader, is enough to lock the selection.
  screen->cards().EnterStudentCard(card);
  for (const char* name : {"HakCombo", "KyeEdit", "GwaEdit"}) {
    EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
  }
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 계속 읽기");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "1");

  dialogs.yes_no = {true};
  // The yes answer scripted above confirms clearing all cards.
  Child<QPushButton>("BitBtn4")->click();
  EXPECT_EQ(dialogs.Last().text, Cp("화면에 표시된 모든 카드를 삭제합니다\n\n정말 삭제할까요?"));
  EXPECT_EQ(dialogs.Last().caption, Cp("확인"));
  EXPECT_EQ(dialogs.Last().icon, MessageIcon::kWarning);
  for (const char* name : {"HakCombo", "KyeEdit", "GwaEdit"}) {
    EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
  }
  EXPECT_EQ(Child<QLineEdit>("GwaEdit")->text(), "");
  EXPECT_EQ(Child<QPushButton>("BitBtn1")->text(), " 카드 읽기");
  EXPECT_EQ(Child<QLabel>("TotPanel")->text(), "");
  EXPECT_EQ(screen->cards().Count(), 0);
}

}  // namespace
}  // namespace tallyo::testing
