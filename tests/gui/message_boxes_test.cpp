// The logic's message boxes and questions as Qt boxes: CP949 texts shown
// correctly, icons as asked, owned by the main window, only Yes proceeds.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QTextBrowser>
#include <QWidget>
#include <stdexcept>

#include "app/help.h"
#include "app/help_window.h"
#include "app/startup.h"
#include "core/cp949.h"
#include "core/messages.h"
#include "gui/korean_fonts.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_text.h"
#include "qt_test_app.h"
#include "tests/support/temp_folder.h"

namespace tallyo {
namespace {

class MessageBoxesTest : public ::testing::Test {
 protected:
  // Installing the dialogs sends the logic's own notices and questions through these Qt boxes,
  // owned by `owner`; the destructor body runs before the members are destroyed, so the install is
  // undone while `dialogs` still exists.
  MessageBoxesTest() {
    dialogs.SetOwner(&owner);
    InstallDialogs(&dialogs);
  }
  ~MessageBoxesTest() override { InstallDialogs(nullptr); }

  testing::QtApp app;
  QWidget owner;
  QtDialogs dialogs;
};

TEST_F(MessageBoxesTest, NoticesWarningsAndQuestions) {
  // A handler made without a function records each box shown and answers it with its `answer`.
  testing::ModalHandler boxes;
  ShowNotice(Utf8ToCp949("저장되었습니다."));
  WarnReaderSettings();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("알림"));
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("저장되었습니다."));
  EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes.boxes[0].owner, &owner);
  // A plain-text box shows markup-like names such as <a>.csv as typed instead of reading them as
  // HTML.
  EXPECT_EQ(boxes.boxes[0].format, Qt::PlainText) << "a file name like <a>.csv shows as typed";
  EXPECT_EQ(boxes.boxes[1].caption, QStringLiteral("리더에서 문자읽기 오류"));
  EXPECT_TRUE(boxes.boxes[1].text.startsWith(QStringLiteral("판독기 설정값과")));
  EXPECT_EQ(boxes.boxes[1].icon, QMessageBox::Warning);

  // The answer must be set before the question is asked, since the handler answers each box as it
  // appears.
  boxes.answer = QMessageBox::Yes;
  EXPECT_TRUE(AskQuestion(Utf8ToCp949("저장할까요?"), Utf8ToCp949("저장")));
  EXPECT_EQ(boxes.boxes.back().icon, QMessageBox::Question);
  EXPECT_EQ(boxes.boxes.back().caption, QStringLiteral("저장"));
  boxes.answer = QMessageBox::No;
  EXPECT_FALSE(AskContinueReading(Utf8ToCp949("용지 걸림")));
  // AskContinueReading adds the question after a blank line and asks with no icon, unlike
  // AskQuestion, which uses the question icon.
  EXPECT_EQ(boxes.boxes.back().text, QStringLiteral("용지 걸림\n\n카드를 계속 읽을까요?"));
  EXPECT_EQ(boxes.boxes.back().icon, QMessageBox::NoIcon);
}

TEST_F(MessageBoxesTest, InputBoxOffersTheDefaultText) {
  // The handler checks the dialog as offered, then accepts it with other text; InputBox must
  // return that new text converted back to CP949.
  testing::ModalHandler handler([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->windowTitle(), QStringLiteral("점수 종류"));
    EXPECT_EQ(input->labelText(), QStringLiteral("종류를 입력하세요"));
    EXPECT_EQ(input->textValue(), QStringLiteral("중간고사"));
    input->setTextValue(QStringLiteral("기말고사"));
    input->accept();
  });
  EXPECT_EQ(dialogs.InputBox(Utf8ToCp949("점수 종류"), Utf8ToCp949("종류를 입력하세요"),
                             Utf8ToCp949("중간고사")),
            std::optional<std::string>(Utf8ToCp949("기말고사")));
}

TEST_F(MessageBoxesTest, DriverErrorBoxHasTheErrorIconAndNoOwner) {
  testing::ModalHandler boxes;
  // The driver's error box takes C strings and has no owner, so it is shown even when no window is
  // given.
  ShowDriverErrorBox(Utf8ToCp949("OMR 오류").c_str(), Utf8ToCp949("포트를 열 수 없습니다").c_str());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("OMR 오류"));
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("포트를 열 수 없습니다"));
  EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes.boxes[0].owner, nullptr);
}

// The folder's name holds a letter CP949 has not: paths pass untouched.
TEST_F(MessageBoxesTest, SaveDialogProposesNameFolderAndExtension) {
  // The emoji has no CP949 form, so the path reaching the dialog whole shows paths are not
  // converted through CP949.
  testing::TempFolder folder(false, "학교\U0001F600");
  FileDialogRequest request{Utf8ToCp949("학생답안 저장"), Utf8ToCp949("학생답안 (*.csv)"), "CSV",
                            folder.path(), FilePath("학생답안_1학년")};
  {
    testing::ModalHandler handler([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("학생답안 저장"));
      // FromFilePath of the folder ends with a slash, so one is added to the dialog's directory to
      // compare them.
      EXPECT_EQ(dialog->directory().absolutePath() + "/", FromFilePath(folder.path()));
      // The filter gets the upper-case pattern added, so files named *.CSV show too.
      EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("학생답안 (*.csv *.CSV)")});
      EXPECT_EQ(dialog->parentWidget(), &owner);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
    });
    // The name is proposed without an extension, and the returned path gets the request's "CSV"
    // default suffix.
    EXPECT_EQ(dialogs.AskSaveFile(request),
              FilePath(folder.path().native() + "학생답안_1학년.CSV"));
  }

  // Without a folder the one of the last choice comes back.
  testing::ModalHandler cancel([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The folder expected is the one chosen in the save above, since this request has none.
    EXPECT_EQ(dialog->directory().absolutePath() + "/", FromFilePath(folder.path()));
    dialog->reject();
  });
  request.folder = FilePath();
  EXPECT_EQ(dialogs.AskOpenFile(request), std::nullopt);
}

class ThrowingObject : public QObject {
 public:
  // Every event sent to this object throws, to check how an exception leaving an event handler is
  // dealt with.
  bool event(QEvent*) override { throw std::runtime_error("bad layout"); }
};

TEST_F(MessageBoxesTest, AnErrorEscapingAnEventIsShownAndTheProgramGoesOn) {
  testing::ModalHandler boxes;
  ThrowingObject object;
  QEvent event(QEvent::User);
  // sendEvent returns false, and the exception's message appears in an error box instead of ending
  // the program.
  EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("bad layout"));
  EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Critical);
}

TEST_F(MessageBoxesTest, GulimAndTheDefaultFontAreKorean) {
  // A request for Gulim and the application default font both resolve to the same Korean family.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("굴림"))).family(), KoreanFontFamily());
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), KoreanFontFamily());
}

TEST(FileDialogFilter, PatternsMatchBothCases) {
  EXPECT_EQ(BothCaseFilter(QStringLiteral("학생답안 (*.csv);;모든 파일 (*)")),
            QStringLiteral("학생답안 (*.csv *.CSV);;모든 파일 (*)"));
  // A filter that already lists both cases is returned unchanged, so no pattern is doubled.
  EXPECT_EQ(BothCaseFilter(QStringLiteral("설정 (*.TXT *.txt)")),
            QStringLiteral("설정 (*.TXT *.txt)"));
}

TEST(Help, OpensTheChmOnlyWhenSomethingReadsIt) {
  testing::TempFolder folder(false);
  const QString path = FromFilePath(folder.path());
  const QString html = path + QStringLiteral("tallyo-help.html");
  // Without tallyo.chm the HTML page is chosen whatever the second argument; with it, the second
  // argument decides between the CHM and the page.
  EXPECT_EQ(HelpFileToOpen(path, true), html) << "no tallyo.chm";
  folder.Write("tallyo.chm", "x");
  EXPECT_EQ(HelpFileToOpen(path, true), path + QStringLiteral("tallyo.chm"));
  EXPECT_EQ(HelpFileToOpen(path, false), html);

  // The cache folder is pointed into the temp folder so the page copy is written there, and it is
  // restored before any assertion so a failure cannot leave it changed; isNull tells an unset
  // variable from an empty one.
  const QByteArray saved_cache = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(folder.File("cache").native()));
  const QString copy = HelpPageCopy();
  if (saved_cache.isNull()) {
    qunsetenv("XDG_CACHE_HOME");
  } else {
    qputenv("XDG_CACHE_HOME", saved_cache);
  }
  EXPECT_TRUE(copy.startsWith(FromFilePath(folder.path())));
  ASSERT_FALSE(copy.isEmpty());
  QFile page(copy);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("카드 수정 창")));
}

// Sets an environment variable until the end of the scope.
class ScopedEnvironment {
 public:
  // Both the old value and whether it was set are kept, because restoring an empty value is not
  // the same as unsetting; `name` is kept as a pointer, so it must outlive the object.
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), saved_(qgetenv(name)), was_set_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (was_set_) {
      qputenv(name_, saved_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray saved_;
  bool was_set_;
};

// A desktop without xdg-utils or a browser: help is a window of the program.
TEST(Help, WithoutAViewerTheProgramShowsThePageItself) {
  testing::QtApp app;
  testing::TempFolder folder(true);  // the program folder, without a help page
  // With PATH holding only the empty program folder, no outside viewer can be found and help must
  // open in the program's own window.
  ScopedEnvironment path("PATH", QByteArray::fromStdString(folder.path().native()));

  QWidget owner;
  OpenHelp(&owner);
  OpenHelp(&owner);
  QList<HelpWindow*> windows = owner.findChildren<HelpWindow*>();
  // The second OpenHelp on the same owner shows the existing window instead of adding one.
  ASSERT_EQ(windows.size(), 1) << "a second press shows the same window";
  EXPECT_TRUE(windows[0]->isWindow());
  EXPECT_TRUE(windows[0]->isVisible());
  EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Velmor OMR 카드리딩 프로그램 도움말"));
  EXPECT_TRUE(windows[0]->browser()->toPlainText().contains(QStringLiteral("카드 수정 창")))
      << "the built-in page, as the folder has none";

  // The page beside the program wins over the built-in one.
  folder.Write("tallyo-help.html",
               "<html><head><title>우리 학교 도움말</title></head>"
               "<body><p>교무실 3번 자리</p></body></html>");
  // A new owner gets a new window, which reads the page just written beside the program.
  QWidget other_owner;
  OpenHelp(&other_owner);
  HelpWindow* window = other_owner.findChild<HelpWindow*>();
  ASSERT_NE(window, nullptr);
  // The window's title is taken from the page's own title element.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("우리 학교 도움말"));
  EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("교무실 3번 자리")));
}

}  // namespace
}  // namespace tallyo
