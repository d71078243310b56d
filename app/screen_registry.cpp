#include "app/screen_registry.h"

#include <array>

#include "gui/qt_text.h"

namespace tallyo {
namespace {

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

std::optional<CardKindId> CardKindReadOn(ScreenKind kind) {
  for (const CardKind& card_kind : kCardKinds) {
    if (ReadingScreen(card_kind.id) == kind) return card_kind.id;
  }
  return std::nullopt;
}

QString ScreenCaption(ScreenKind kind) {
  if (std::optional<CardKindId> card = CardKindReadOn(kind)) {
    return FromCp949(CardKindOf(*card).screen_caption);
  }
  return QStringLiteral("환경설정");
}

QString ScreenObjectName(ScreenKind kind) {
  if (std::optional<CardKindId> card = CardKindReadOn(kind)) {
    return QString::fromLatin1(CardKindOf(*card).screen_name);
  }
  return QStringLiteral("TFormVlData");
}

}  // namespace tallyo
