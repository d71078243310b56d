// The main window: screens are created fresh, closed through their own close
// handling before they go, and the button of the shown screen does nothing.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "app/welcome_panel.h"
#include "core/read_loop.h"
#include "qt_test_app.h"

namespace tallyo {
namespace {

// The four kinds SetUp gives a fake factory and TearDown takes it back from; the names array in
// SetUp is indexed by each kind's integer value, so its order must follow these kinds' values.
constexpr ScreenKind kAllKinds[] = {ScreenKind::kSettings, ScreenKind::kAnswerKeyCard,
                                    ScreenKind::kStudentCard, ScreenKind::kScoreCard};

// One log shared by the fake screens, the fake reader and the loop's decode step; SetUp clears it,
// and tests compare the whole sequence, so the order of entries is what they check.
std::vector<std::string> events;

// Logs each step of a screen's life under its name, so a test can see that the window closes a
// screen before destroying it and destroys it before making the next.
class FakeScreen : public WorkingScreen {
 public:
  FakeScreen(const QString& caption, std::string name)
      : WorkingScreen(caption), name_(std::move(name)) {
    events.push_back(name_ + " created");
  }
  ~FakeScreen() override { events.push_back(name_ + " destroyed"); }
  void FormShow() override { events.push_back(name_ + " shown"); }
  void FormClose() override { events.push_back(name_ + " closed"); }

 private:
  std::string name_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    const char* names[] = {"settings", "answers", "student", "scores"};
    for (ScreenKind kind : kAllKinds) {
      const std::string name = names[static_cast<int>(kind)];
      // The factory captures kind and name by value and builds a new FakeScreen on each call,
      // which is how the tests tell a fresh screen from a kept one.
      RegisterScreen(kind, [kind, name] { return new FakeScreen(ScreenCaption(kind), name); });
    }
    menu.show();
  }
  void TearDown() override {
    // Registering nullptr undoes each factory, so factories that write to the shared log do not
    // stay registered past this fixture.
    for (ScreenKind kind : kAllKinds) RegisterScreen(kind, nullptr);
  }

  // An ASSERT here returns only from Click, not from the test; a missing button still fails the
  // test.
  void Click(const char* button) {
    auto* found = menu.findChild<QAbstractButton*>(QString::fromUtf8(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
  }

  testing::QtApp app;
  TFormVlMenu menu;
};

TEST_F(MainWindowTest, StartsWithTheWelcomePanelUnderTheButtonBar) {
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("Velmor OMR 카드리딩 프로그램 - 2011.05.02a"));
  EXPECT_EQ(menu.current_screen(), nullptr);
  EXPECT_TRUE(menu.welcome_panel()->isVisible());
  EXPECT_EQ(menu.welcome_panel()->geometry(), menu.ClientPanel()->rect());
  EXPECT_TRUE(menu.welcome_panel()->note->text().contains(
      QStringLiteral("학생카드 읽기는 읽기조건을 닫아서")));

  const char* names[] = {"VlCard2", "VlCard1",      "VlCard3",     "VlData",
                         "Quit",    "RzBmpButton2", "RzBmpButton1"};
  const char* captions[] = {"학생카드 읽기", "정답카드 읽기", "점수카드 읽기",
                            "환경설정",      "종료",          "도움말"};
  // Starting at -1 lets a first button at x 0 pass the left-to-right check.
  int left = -1;
  for (size_t i = 0; i < std::size(names); ++i) {
    auto* button = menu.findChild<QAbstractButton*>(QString::fromUtf8(names[i]));
    ASSERT_NE(button, nullptr) << names[i];
    EXPECT_GT(button->x(), left) << "buttons run left to right";
    left = button->x();
    EXPECT_LE(button->height(), 31);
    // There are seven buttons but six captions, so the last button, RzBmpButton1, has only its
    // place and height checked.
    if (i < std::size(captions)) {
      EXPECT_EQ(button->accessibleName(), QString::fromUtf8(captions[i]));
    }
  }
  // The client panel begins at 31, right under buttons no taller than 31, so the bar and the
  // screens never overlap.
  EXPECT_EQ(menu.ClientPanel()->y(), 31);
}

// Screen readers and accessibility-driven tools look for the program's window
// by its role and name.
TEST_F(MainWindowTest, IsAnAccessibleWindowNamedByItsTitle) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&menu);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), menu.windowTitle());
  Click("VlCard2");
  // The accessible name follows the window title, which switches to the caption of the screen
  // shown.
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("학생카드 읽기"));
}

TEST_F(MainWindowTest, ButtonOfTheShownScreenDoesNothing) {
  Click("VlCard2");
  WorkingScreen* student = menu.current_screen();
  Click("VlCard2");
  EXPECT_EQ(menu.current_screen(), student);
  // A second click leaves no "closed" or "destroyed" entry: the shown screen is neither closed nor
  // remade.
  EXPECT_EQ(events, (std::vector<std::string>{"student created", "student shown"}));
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("학생카드 읽기"));
  EXPECT_EQ(student->geometry(), menu.ClientPanel()->rect());
  EXPECT_TRUE(student->isVisible());
  menu.resize(menu.width() + 50, menu.height() + 40);
  EXPECT_EQ(student->geometry(), menu.ClientPanel()->rect()) << "the screen keeps filling it";
}

TEST_F(MainWindowTest, SwitchingClosesTheOldScreenBeforeTheNewOneIsMade) {
  Click("VlCard2");
  Click("VlData");
  EXPECT_EQ(events,
            (std::vector<std::string>{"student created", "student shown", "student closed",
                                      "student destroyed", "settings created", "settings shown"}));
  EXPECT_EQ(menu.screen(ScreenKind::kStudentCard), nullptr);
  EXPECT_EQ(menu.current_screen(), menu.screen(ScreenKind::kSettings));
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("환경설정"));

  // Coming back gives a fresh screen.
  events.clear();
  Click("VlCard2");
  // Going back closes and destroys settings first, then makes a new student screen instead of
  // reusing the one destroyed earlier.
  EXPECT_EQ(events, (std::vector<std::string>{"settings closed", "settings destroyed",
                                              "student created", "student shown"}));
}

TEST_F(MainWindowTest, ClosingTheWindowRunsTheScreensCloseHandling) {
  Click("VlCard3");
  Click("Quit");
  EXPECT_EQ(events, (std::vector<std::string>{"scores created", "scores shown", "scores closed",
                                              "scores destroyed"}));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.current_screen(), nullptr);
  // The caption stays the one of the screen last shown.
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("점수카드 읽기"));
}

TEST_F(MainWindowTest, AKindWithoutScreenShowsAPlainOneWithItsCaption) {
  // With no factory for the answer key card, the window still shows a screen, named TFormVlCard1,
  // under the client panel.
  RegisterScreen(ScreenKind::kAnswerKeyCard, nullptr);
  Click("VlCard1");
  WorkingScreen* screen = menu.current_screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->objectName(), QStringLiteral("TFormVlCard1"));
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("정답카드 읽기"));
  EXPECT_EQ(screen->parentWidget(), menu.ClientPanel());
  Click("VlCard1");
  EXPECT_EQ(menu.current_screen(), screen);

  Click("RzBmpButton1");  // no action
  EXPECT_EQ(menu.current_screen(), screen);
}

// A reader whose one sheet is fed while the user acts on the window.
class ReaderWhileTheUserActs : public SheetReader {
 public:
  // Run from inside Read, so the user's click lands while a sheet is in hand.
  std::function<void()> user;
  int Open(const ReaderSettings&) override {
    events.push_back("reader opened");
    return 0;
  }
  void SetSensitivity(int) override {}
  void SetTimingCheck(int) override {}
  int Read(int, std::string&) override {
    events.push_back("sheet read");
    user();
    return 0;
  }
  void Close() override { events.push_back("reader closed"); }
};

TEST_F(MainWindowTest, ClosingOrSwitchingWhileCardsAreReadFollowsTheSheetInHand) {
  struct Case {
    const char* button;
    std::vector<std::string> after_the_loop;
    bool window_shown;
  };
  const Case cases[] = {
      {"Quit", {"student closed", "student destroyed"}, false},
      {"VlData",
       {"student closed", "student destroyed", "settings created", "settings shown"},
       true},
  };
  // Showing the window again for each case is needed because the Quit case leaves it hidden.
  for (const Case& c : cases) {
    menu.show();
    Click("VlCard2");
    events.clear();
    ReaderWhileTheUserActs reader;
    reader.user = [&] { Click(c.button); };
    ReadLoopSteps steps;
    steps.column_count = 10;
    steps.decode_sheet = [] {
      events.push_back("sheet entered");
      // Returning 0 alone never stops the loop, so reading one sheet and then stopping shows that
      // the click ended it.
      return 0;  // the loop would go on: only the user ends it
    };
    EXPECT_TRUE(RunReadLoop(steps, reader));
    // The reader is closed and the screen is still alive when the loop returns; the click's close
    // or switch has not run yet.
    EXPECT_EQ(events, (std::vector<std::string>{"reader opened", "sheet read", "sheet entered",
                                                "reader closed"}))
        << c.button;
    EXPECT_TRUE(menu.isVisible());
    events.clear();
    // Only when pending events are processed does the click take effect: the screen is closed and
    // destroyed, then the window is hidden or settings is made.
    QCoreApplication::processEvents();
    EXPECT_EQ(events, c.after_the_loop) << c.button;
    EXPECT_EQ(menu.isVisible(), c.window_shown) << c.button;
  }
}

}  // namespace
}  // namespace tallyo
