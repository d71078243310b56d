#include "app/screen_registry.h"

#include <array>

namespace tallyo {
namespace {

struct ScreenKindInfo {
  const char* caption;
  const char* object_name;
};

constexpr std::array<ScreenKindInfo, kScreenKindCount> kKinds = {{
    {"환경설정", "TFormVlData"},
    {"정답카드 읽기", "TFormVlCard1"},
    {"학생카드 읽기", "TFormVlCard2"},
    {"점수카드 읽기", "TFormVlCard3"},
}};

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
  return QString::fromUtf8(kKinds[Index(kind)].caption);
}

QString ScreenObjectName(ScreenKind kind) {
  return QString::fromUtf8(kKinds[Index(kind)].object_name);
}

}  // namespace tallyo
