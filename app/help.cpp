/*
 * Picks and opens help. First choice is the .chm through the desktop's handler when xdg-mime names
 * one. Next is the HTML page beside the program, or a cache copy of the built-in page, in the
 * default browser. When neither works, the page opens in the program's own HelpWindow.
 */
#include "app/help.h"

#include "app/help_window.h"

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
  // Kept outside the namespace, as Q_INIT_RESOURCE requires.
  Q_INIT_RESOURCE(help);
}

namespace tallyo {

QString HelpFileToOpen(const QString& folder, bool chm_handler_available) {
  const QString chm = folder + QStringLiteral("tallyo.chm");
  if (chm_handler_available && QFileInfo::exists(chm)) return chm;
  return folder + QStringLiteral("tallyo-help.html");
}

bool HasDefaultApplication(const QString& mime_type) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), mime_type});
  // Waits up to three seconds; if xdg-mime cannot start or does not finish, it is killed and
  // treated as naming no handler.
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return false;
  }
  // A non-zero exit and empty output both count as no default application.
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

QString HelpPageCopy() {
  InitHelpResource();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString path = folder + QStringLiteral("/tallyo-help.html");
  // The old copy is removed first, since QFile::copy does not overwrite an existing file.
  QFile::remove(path);
  if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(":/help/tallyo-help.html"), path)) {
    return QString();
  }
  return path;
}

void OpenHelp(QWidget* owner) {
  const QString folder = FromFilePath(ProgramFolder);
  // Asked with the handler taken as present only to learn whether the .chm exists; the handler is
  // checked next.
  const QString chm = HelpFileToOpen(folder, true);
  if (chm.endsWith(QStringLiteral(".chm")) &&
      HasDefaultApplication(QStringLiteral("application/vnd.ms-htmlhelp")) &&
      QDesktopServices::openUrl(QUrl::fromLocalFile(chm))) {
    return;
  }
  QString page = HelpFileToOpen(folder, false);
  // A program folder prepared by hand may lack the page: use the built-in one.
  if (!QFileInfo::exists(page)) page.clear();
  if (HasDefaultApplication(QStringLiteral("text/html"))) {
    // The built-in copy is written only when the page beside the program is missing.
    const QString file = page.isEmpty() ? HelpPageCopy() : page;
    if (!file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
  }
  // Reached with no browser or a failed open; an empty page means the built-in one.
  ShowHelpWindow(page, owner);
}

}  // namespace tallyo
