/*
 * Makes Korean the default locale and installs Qt's Korean translations into the application.
 */
#include "app/korean_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallyo {

bool UseKoreanLanguage(QCoreApplication& app) {
  const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
  QLocale::setDefault(korean);
  // Qt's own dialogs are used, so their texts follow the installed catalogue.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  auto* translator = new QTranslator(&app);
  // Looks up the qtbase catalogue for the Korean locale in Qt's translations folder. On failure
  // the translator is deleted without being installed, while the default locale stays Korean.
  if (!translator->load(korean, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace tallyo
