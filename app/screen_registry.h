// How each kind of working screen makes itself known to the main window.
//
// A screen kind registers ONE factory, from its own source file:
//
//   #include "app/screen_registry.h"
//   #include "core/card_kinds.h"
#include "gui/working_screen.h"
//
//   class TFormVlCard2 : public tallyo::WorkingScreen {
//    public:
//     TFormVlCard2() : WorkingScreen(QStringLiteral("학생카드 읽기")) {
//       setObjectName(QStringLiteral("TFormVlCard2"));
//       ...
//     }
//     void FormShow() override;   // after the screen is placed and shown
//     void FormClose() override;  // before it is destroyed: offer to save
//   };
//
//   // At namespace scope in the screen's .cpp:
//   static const tallyo::ScreenRegistration kStudentScreen(
//       tallyo::ScreenKindOf(tallyo::CardKindId::kStudent), [] { return new TFormVlCard2; });
//
// The program links every object of the Qt library, so such a registration
// runs before main() without anyone naming it. Until a kind is registered, its
// button shows a plain empty screen with that kind's caption.
#pragma once

#include <QString>
#include <functional>

#include "core/card_kinds.h"
#include "gui/working_screen.h"

namespace tallyo {

// The kinds in the order the main window closes them.
enum class ScreenKind { kSettings, kAnswerKeyCard, kStudentCard, kScoreCard };
constexpr int kScreenKindCount = 4;

// The reading screen of a card kind.
constexpr ScreenKind ScreenKindOf(CardKindId id) {
  switch (id) {
    case CardKindId::kStudent:
      return ScreenKind::kStudentCard;
    case CardKindId::kAnswerKey:
      return ScreenKind::kAnswerKeyCard;
    case CardKindId::kScore:
      return ScreenKind::kScoreCard;
  }
  return ScreenKind::kSettings;
}

// Makes a new screen; the main window takes ownership.
using ScreenFactory = std::function<WorkingScreen*()>;

// Registers (or replaces) the factory of a kind.
void RegisterScreen(ScreenKind kind, ScreenFactory factory);

// Registers a factory from a static object in the screen's own source file.
struct ScreenRegistration {
  ScreenRegistration(ScreenKind kind, ScreenFactory factory) {
    RegisterScreen(kind, std::move(factory));
  }
};

// A new screen of the kind: the registered one, or the plain empty screen.
WorkingScreen* CreateScreen(ScreenKind kind);

// The caption ("학생카드 읽기", ...) and designer name of each kind: a reading
// screen's from its card kind.
QString ScreenCaption(ScreenKind kind);
QString ScreenObjectName(ScreenKind kind);

}  // namespace tallyo
