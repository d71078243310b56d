#include "app/screen_registry.h"

#include <array>

#include "gui/qt_text.h"

namespace tallyo {
namespace {

// The card kind a reading screen reads; nothing for the settings screen.
const CardKind* CardKindRead(ScreenKind kind) {
  for (const CardKind& card_kind : kCardKinds) {
    if (ScreenKindOf(card_kind.id) == kind) return &card_kind;
  }
  return nullptr;
}

// Function-local so registrations from other files' static objects find it
// constructed whatever the order of initialisation.
std::array<ScreenFactory, kScreenKindCount>& Factories() {
  static std::array<ScreenFactory, kScreenKindCount> factories;
  return factories;
}

int Index(ScreenKind kind) {
  return static_cast<int>(kind);
}

}  // namespace

void RegisterScreen(ScreenKind kind, ScreenFactory factory) {
  Factories()[Index(kind)] = std::move(factory);
}

WorkingScreen* CreateScreen(ScreenKind kind) {
  if (const ScreenFactory& factory = Factories()[Index(kind)]) return factory();
  auto* screen = new WorkingScreen(ScreenCaption(kind));
  screen->setObjectName(ScreenObjectName(kind));
  return screen;
}

QString ScreenCaption(ScreenKind kind) {
  const CardKind* card_kind = CardKindRead(kind);
  return card_kind ? FromCp949(card_kind->screen_caption) : QStringLiteral("환경설정");
}

QString ScreenObjectName(ScreenKind kind) {
  const CardKind* card_kind = CardKindRead(kind);
  return card_kind ? QString::fromLatin1(card_kind->screen_name) : QStringLiteral("TFormVlData");
}

}  // namespace tallyo
