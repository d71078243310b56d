/*
 * Picks the first Korean family in a fixed list that is installed, trying them in list order. It
 * then points the font names the screens ask for, and the application font, at that family.
 */
#include "gui/korean_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace tallyo {

QString KoreanFontFamily() {
  // fonts-nanum first; the others are common Korean fonts of other packages.
  const QStringList candidates = {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                                  QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum"),
                                  QStringLiteral("Baekmuk Gulim")};
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : candidates) {
    // Names are compared ignoring case, so an installed family whose name differs only in case
    // still counts.
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  // If none of them is installed, the first candidate's name is used anyway.
  return QStringLiteral("NanumGothic");
}

void SetUpKoreanFonts() {
  const QString family = KoreanFontFamily();
  // From here on, a QFont asking for any of these three names resolves to the chosen family, and
  // that includes GridFont's.
  QFont::insertSubstitution(QStringLiteral("굴림"), family);
  QFont::insertSubstitution(QStringLiteral("Gulim"), family);
  QFont::insertSubstitution(QStringLiteral("굴림체"), family);
  QFont font(family);
  font.setPointSize(9);
  QApplication::setFont(font);
}

}  // namespace tallyo
