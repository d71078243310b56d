#include "app/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/settings.h"
#include "gui/qt_text.h"

// The page is built into the library; a static library must register it.
static void InitHelpResource() {
  Q_INIT_RESOURCE(help);
}

namespace tallyo {

QString HelpFileToOpen(const QString& folder, bool chm_handler_available) {
  const QString chm = folder + QStringLiteral("tallyo.chm");
  if (chm_handler_available && QFileInfo::exists(chm)) return chm;
  return folder + QStringLiteral("tallyo-help.html");
}

bool HasChmHandler() {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                           QStringLiteral("application/vnd.ms-htmlhelp")});
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

QString HelpPageCopy() {
  InitHelpResource();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString path = folder + QStringLiteral("/tallyo-help.html");
  QFile::remove(path);
  if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(":/help/tallyo-help.html"), path)) {
    return QString();
  }
  return path;
}

void OpenHelp() {
  const QString folder = FromFilePath(ProgramFolder);
  QString file =
      HelpFileToOpen(folder, QFileInfo::exists(folder + "tallyo.chm") && HasChmHandler());
  if (file.endsWith(QStringLiteral(".chm")) &&
      QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
    return;
  }
  file = HelpFileToOpen(folder, false);
  // A program folder prepared by hand may lack the page: use the built-in one.
  if (!QFileInfo::exists(file)) file = HelpPageCopy();
  if (!file.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace tallyo
