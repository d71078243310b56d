// Qt's own texts are Korean on a machine whose locale is not: the standard
// buttons of the boxes and the file dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "core/cp949.h"
#include "gui/qt_dialogs.h"
#include "qt_test_app.h"
#include "tests/support/temp_folder.h"

namespace tallyo {
namespace {

// A button's text as it reads, without its keyboard mnemonic: "예(&Y)" is "예".
QString Reading(const QAbstractButton* button) {
  static const QRegularExpression kMnemonic(QStringLiteral("\\(&.\\)$|&"));
  return button ? button->text().remove(kMnemonic) : QStringLiteral("(none)");
}

QStringList ButtonsOf(QWidget* dialog) {
  QStringList texts;
  for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
    for (QAbstractButton* button : box->buttons()) texts << Reading(button);
  }
  return texts;
}

std::string Joined(const QStringList& texts) {
  return texts.join(u'|').toStdString();
}

// The machine's locale is English before the application exists.
struct EnglishLocale {
  EnglishLocale() {
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
  }
};

class KoreanLanguageTest : public ::testing::Test {
 protected:
  KoreanLanguageTest() { dialogs.SetOwner(&owner); }

  EnglishLocale locale;
  testing::QtApp app;
  QWidget owner;
  QtDialogs dialogs;
};

TEST_F(KoreanLanguageTest, BoxesAndDialogsShowKoreanButtonsUnderCLocale) {
  if (QLocale::system().language() == QLocale::Korean) {
    GTEST_SKIP() << "the application was made under a Korean locale";
  }
  QStringList seen;
  testing::ModalHandler handler([&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      for (QAbstractButton* button : box->buttons()) seen << Reading(button);
    } else {
      seen << ButtonsOf(modal);
    }
    if (auto* file_dialog = qobject_cast<QFileDialog*>(modal)) {
      for (auto* label : file_dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) seen << label->text().remove(u'&');
      }
    }
    static_cast<QDialog*>(modal)->reject();
  });

  dialogs.AskYesNo(Utf8ToCp949("저장할까요?"), Utf8ToCp949("저장"), MessageIcon::kQuestion);
  EXPECT_EQ(Joined(seen), "예|아니요");

  seen.clear();
  dialogs.ShowMessage(Utf8ToCp949("저장되었습니다."), Utf8ToCp949("알림"), MessageIcon::kNone);
  EXPECT_EQ(Joined(seen), "확인");

  seen.clear();
  dialogs.InputBox(Utf8ToCp949("점수 종류"), Utf8ToCp949("종류"), "");
  EXPECT_EQ(Joined(seen), "확인|취소");

  // Qt's own file dialog, not the desktop's, with its buttons and labels in Korean.
  seen.clear();
  testing::TempFolder folder(false);
  dialogs.AskSaveFile({Utf8ToCp949("학생답안 저장"), Utf8ToCp949("학생답안 (*.csv)"), "CSV",
                       folder.path(), FilePath("a")});
  EXPECT_TRUE(seen.contains(QStringLiteral("저장"))) << Joined(seen);
  EXPECT_TRUE(seen.contains(QStringLiteral("취소"))) << Joined(seen);
  EXPECT_TRUE(seen.contains(QStringLiteral("파일 이름(N):"))) << Joined(seen);
  for (const QString& text : seen) {
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("^[A-Za-z :]+$"))))
        << "English text: " << text.toStdString();
  }
}

}  // namespace
}  // namespace tallyo
