// The card correction dialogs: validation, results, and a fresh start on
// every showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "core/cp949.h"
#include "gui/card_change_dialog.h"
#include "gui/card_edit_dialog.h"
#include "gui/card_modify_dialog.h"
#include "gui/qt_correction_dialogs.h"
#include "qt_test_app.h"

namespace tallyo {
namespace {

// The fixture declares the app member first, so C++ constructs it before the three dialogs and
// destroys it after them; every test shares these same dialog objects.
class CardDialogsTest : public ::testing::Test {
 protected:
  testing::QtApp app;
  TFormVlCardEdit edit;
  TFormVlCardChange change;
  TFormVlCardModify modify;
};

// The caption and prompt go in as CP949 bytes through Utf8ToCp949, yet the dialog is checked
// against UTF-8 QStrings, so AskCardEdit must convert them on the way in.
TEST_F(CardDialogsTest, CardEditKeepsABlankFieldOpenAndDropsSpaces) {
  QtCorrectionDialogs dialogs;
  dialogs.SetCorrectionDialogs(&modify, &edit, &change);
  bool stayed_open_on_blank = false;
  testing::ModalHandler handler([&](QWidget* modal) {
    ASSERT_EQ(modal, &edit);
    EXPECT_EQ(edit.windowTitle(), QStringLiteral("반 입력"));
    EXPECT_EQ(edit.prompt_label->text(), QStringLiteral("반을 입력하세요"));
    EXPECT_TRUE(edit.value_box->text().isEmpty());
    QTest::keyClicks(edit.value_box, QStringLiteral("   "));
    edit.ok_button->click();
    // Clicking OK on a box holding only spaces must leave the dialog visible: a blank value is
    // refused, not returned as empty.
    stayed_open_on_blank = edit.isVisible();
    edit.value_box->clear();
    // Spaces are dropped rather than splitting the value, so "1 2" comes back as "12".
    QTest::keyClicks(edit.value_box, QStringLiteral("1 2"));
    QTest::keyClick(edit.value_box, Qt::Key_Return);  // the default button
  });
  const auto typed = dialogs.AskCardEdit(Utf8ToCp949("반 입력"), Utf8ToCp949("반을 입력하세요"));
  EXPECT_TRUE(stayed_open_on_blank);
  EXPECT_EQ(typed, std::optional<std::string>("12"));
}

TEST_F(CardDialogsTest, CardEditIsResetOnEveryShowingAndEscapeCancels) {
  // Confirming outside a modal showing still records the value, which lets the next showing prove
  // that it clears both the box and the confirmed flag.
  edit.FormShow(QStringLiteral("첫째"), QStringLiteral("값"));
  edit.value_box->setText(QStringLiteral("7"));
  edit.Confirm();
  EXPECT_TRUE(edit.confirmed());
  EXPECT_EQ(edit.text(), "7");

  testing::ModalHandler handler([&](QWidget*) {
    EXPECT_TRUE(edit.value_box->text().isEmpty());
    EXPECT_EQ(edit.windowTitle(), QStringLiteral("둘째"));
    // Seven typed digits leave six, so the box takes at most six characters.
    QTest::keyClicks(edit.value_box, QStringLiteral("1234567"));
    EXPECT_EQ(edit.value_box->text(), QStringLiteral("123456"));
    QTest::keyClick(edit.value_box, Qt::Key_Escape);
  });
  EXPECT_EQ(edit.Ask(QStringLiteral("둘째"), QStringLiteral("값")), std::nullopt);
  EXPECT_FALSE(edit.confirmed());
}

// Class must fall in 1 to 30 and number in 1 to 75: "31" and "76" fail while "30"/"75" pass.
// Leading digits are read and the rest ignored ("7a" gives 7, "a7" fails), and surrounding spaces
// are trimmed.
TEST_F(CardDialogsTest, CardChangeAcceptsOnlyClassAndNumberInRange) {
  struct Case {
    const char* class_text;
    const char* number_text;
    bool accepted;
    int class_no, number;
  };
  const Case cases[] = {
      {"31", "1", false, 0, 0}, {"1", "0", false, 0, 0},  {"0", "5", false, 0, 0},
      {"", "", false, 0, 0},    {"5", "76", false, 0, 0}, {"30", "75", true, 30, 75},
      {"7a", "5", true, 7, 5},  {" 1", "2 ", true, 1, 2}, {"a7", "5", false, 0, 0},
  };
  for (const Case& c : cases) {
    // FormShow runs before every case so that a confirmed earlier case cannot carry over into the
    // next one.
    change.FormShow(QStringLiteral("중복"));
    change.class_box->setText(QString::fromUtf8(c.class_text));
    change.number_box->setText(QString::fromUtf8(c.number_text));
    change.Confirm();
    EXPECT_EQ(change.confirmed(), c.accepted) << c.class_text << "/" << c.number_text;
    if (c.accepted) {
      EXPECT_EQ(change.value().class_no, c.class_no);
      EXPECT_EQ(change.value().number, c.number);
    }
  }
}

TEST_F(CardDialogsTest, CardChangeEnterMovesOnAndCancelGivesNothing) {
  QtCorrectionDialogs dialogs;
  dialogs.SetCorrectionDialogs(&modify, &edit, &change);
  std::optional<ClassAndNumber> result;
  {
    // The handler lives in a block so that it ends before the cancel handler is set up for the
    // second showing.
    testing::ModalHandler handler([&](QWidget*) {
      change.activateWindow();
      // The window is made active first, because the focus check that follows depends on key
      // events reaching the focused box.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&change));
      EXPECT_EQ(change.windowTitle(), QStringLiteral("반, 번호 수정"));
      EXPECT_EQ(change.prompt_label->text(), QStringLiteral("같은 반, 번호가 있습니다"));
      QTest::keyClicks(change.class_box, QStringLiteral("3"));
      // Return in the class box only moves focus to the number box; the value is taken only by the
      // OK button.
      QTest::keyClick(change.class_box, Qt::Key_Return);
      EXPECT_TRUE(change.isVisible()) << "Enter moves on, it does not confirm";
      EXPECT_EQ(QApplication::focusWidget(), change.number_box);
      QTest::keyClicks(change.number_box, QStringLiteral("12"));
      change.ok_button->click();
    });
    result = dialogs.AskCardChange(Utf8ToCp949("같은 반, 번호가 있습니다"));
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->class_no, 3);
  EXPECT_EQ(result->number, 12);

  // The second showing must open with empty boxes, and Cancel yields nullopt even though both
  // boxes were filled.
  testing::ModalHandler cancel([&](QWidget*) {
    EXPECT_TRUE(change.class_box->text().isEmpty());
    EXPECT_TRUE(change.number_box->text().isEmpty());
    change.class_box->setText(QStringLiteral("3"));
    change.number_box->setText(QStringLiteral("4"));
    change.cancel_button->click();
  });
  EXPECT_EQ(dialogs.AskCardChange("x"), std::nullopt);
}

// 20 questions: 6 blank before the last answer, 12 multiply marked.
class CorrectionTableTest : public CardDialogsTest {
 protected:
  // A status of 1 marks a blank answer and 2 a multiply marked one. Bit n of a set stands for
  // option n+1, so q % 5 gives question 3 (index 2) the set 1 << 2, shown as "3".
  void SetUp() override {
    statuses.fill(0);
    statuses[5] = 1;
    statuses[11] = 2;
    for (int q = 0; q < 20; ++q) sets[static_cast<size_t>(q)] = 1 << (q % 5);
    sets[5] = 0;
    sets[11] = 0b10110;  // 2, 3, 5
    modify.SetCall(QStringLiteral("중간 공백 or 중복 표기 문항이 있음"), statuses, sets);
    modify.FormShow();
  }
  // Questions are 1-based, table rows 0-based.
  QString Answer(int question) const {
    return modify.table->item(question - 1, TFormVlCardModify::kAnswerColumn)->text();
  }
  void Type(int question, const QString& text) {
    modify.table->item(question - 1, TFormVlCardModify::kAnswerColumn)->setText(text);
  }

  std::array<int, 20> statuses{};
  std::array<int, 20> sets{};
};

TEST_F(CorrectionTableTest, ShowsTheRowsTheLabelAndWhatCanBeEdited) {
  EXPECT_EQ(modify.windowTitle(), QStringLiteral("중간 공백 or 중복 표기 문항이 있음"));
  // The label lists, 1-based, each question with a nonzero status: indices 5 and 11 give "6, 12".
  EXPECT_EQ(modify.questions_label->text(), QStringLiteral("오류 문항 : 6, 12"));
  ASSERT_EQ(modify.table->rowCount(), 20);
  EXPECT_EQ(modify.table->horizontalHeaderItem(1)->text(), QStringLiteral("학생 표기"));
  EXPECT_EQ(modify.table->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(Answer(3), QStringLiteral("3"));
  EXPECT_EQ(Answer(6), QString());
  EXPECT_EQ(Answer(12), QStringLiteral("235"));
  EXPECT_EQ(modify.table->item(5, 2)->text(), QStringLiteral("공백 응답"));
  EXPECT_EQ(modify.table->item(11, 2)->text(), QStringLiteral("중복 응답"));
  EXPECT_EQ(modify.table->item(2, 2)->text(), QString());
  // Only the answer column is editable, and that holds on row 0, whose status is 0.
  for (int column = 0; column < 3; ++column) {
    const bool editable = modify.table->item(0, column)->flags() & Qt::ItemIsEditable;
    EXPECT_EQ(editable, column == TFormVlCardModify::kAnswerColumn) << column;
  }
}

TEST_F(CorrectionTableTest, TypedDigitsAreNormalisedAndRowsInOrderRestored) {
  // Options run 1 to 5, so a typed 9 is dropped, and digits are sorted, so "31" becomes "13".
  Type(6, QStringLiteral("9"));
  EXPECT_EQ(Answer(6), QString());
  Type(12, QStringLiteral("31"));
  EXPECT_EQ(Answer(12), QStringLiteral("13"));
  Type(6, QStringLiteral("19"));
  EXPECT_EQ(Answer(6), QStringLiteral("1"));
  // Row 3 has status 0, and its edit does not take: it keeps the given "3".
  Type(3, QStringLiteral("4"));
  EXPECT_EQ(Answer(3), QStringLiteral("3"));

  modify.SaveCorrections();
  EXPECT_TRUE(modify.saved());
  const std::vector<int>& saved = modify.answer_sets();
  // Saving turns the normalised text back into bit sets, so "13" gives bits 0 and 2.
  EXPECT_EQ(saved[11], 0b101);  // {1, 3}
  EXPECT_EQ(saved[5], 0b1);
  EXPECT_EQ(saved[2], sets[2]);
}

TEST_F(CorrectionTableTest, AnEditInProgressIsTakenOnSave) {
  QTableWidgetItem* item = modify.table->item(11, TFormVlCardModify::kAnswerColumn);
  modify.table->setCurrentItem(item);
  modify.table->editItem(item);
  // The open cell editor is the line edit inside the table's viewport; a maximum length of 5 fits
  // one digit per option.
  auto* editor = modify.table->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->maxLength(), 5);
  editor->setText(QStringLiteral("4 2"));
  // SaveCorrections takes the text of an edit still open, so "4 2" is saved as {2, 4} even though
  // the editor was never closed.
  modify.SaveCorrections();
  EXPECT_EQ(modify.answer_sets()[11], 0b1010);  // {2, 4}
}

TEST_F(CorrectionTableTest, CancelAndUnchangedSaveLeaveTheAnswersAsTheyCame) {
  QtCorrectionDialogs dialogs;
  dialogs.SetCorrectionDialogs(&modify, &edit, &change);
  std::array<int, 20> given = sets;
  {
    testing::ModalHandler cancel([&](QWidget*) {
      Type(12, QStringLiteral("1"));
      modify.cancel_button->click();
    });
    // Cancel returns false and leaves the caller's array as it was, even after a row was typed
    // into.
    EXPECT_FALSE(dialogs.AskCardModify("x", statuses, given));
    EXPECT_EQ(given, sets);
  }

  testing::ModalHandler save([&](QWidget*) {
    EXPECT_EQ(Answer(12), QStringLiteral("235")) << "rows are rebuilt for every call";
    modify.save_button->click();
  });
  EXPECT_TRUE(dialogs.AskCardModify("x", statuses, given));
  EXPECT_EQ(given, sets);
}

// A new call with three questions rebuilds the table to three rows, recomputes the label (only
// index 0 is flagged) and clears the saved flag; 0b11 is shown as "12".
TEST_F(CorrectionTableTest, ANewCallRebuildsTheTable) {
  Type(12, QStringLiteral("1"));
  const std::array<int, 3> new_statuses = {2, 0, 0};
  const std::array<int, 3> new_sets = {0b11, 0b100, 0};
  modify.SetCall(QStringLiteral("다음"), new_statuses, new_sets);
  modify.FormShow();
  EXPECT_EQ(modify.table->rowCount(), 3);
  EXPECT_EQ(modify.questions_label->text(), QStringLiteral("오류 문항 : 1"));
  EXPECT_EQ(Answer(1), QStringLiteral("12"));
  EXPECT_FALSE(modify.saved());
}

TEST_F(CorrectionTableTest, MovingRightFromTheLastColumnGoesToTheNextRow) {
  // The error column is the last one, so Right from row 3 wraps to the answer column of row 4.
  modify.table->setCurrentCell(3, TFormVlCardModify::kErrorColumn);
  QTest::keyClick(modify.table, Qt::Key_Right);
  EXPECT_EQ(modify.table->currentRow(), 4);
  EXPECT_EQ(modify.table->currentColumn(), TFormVlCardModify::kAnswerColumn);
}

}  // namespace
}  // namespace tallyo
