/*
 * Opens the program's help: the CHM file in the program folder when it exists and the desktop
 * names a default handler for its MIME type, otherwise the HTML help beside it. OpenHelp checks
 * both, HelpFileToOpen picks the path, and a CHM the desktop fails to open falls back to the HTML
 * file.
 */
#include "core/gui/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "core/settings.h"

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
  // An xdg-mime that has not finished within 3 s is killed and counts as no handler, so the help
  // opens as HTML.
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

void OpenHelp() {
  const QString folder = QString::fromStdString(ProgramFolder);
  const QString file =
      HelpFileToOpen(folder, QFileInfo::exists(folder + "tallyo.chm") && HasChmHandler());
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)) && file.endsWith(".chm")) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFileToOpen(folder, false)));
  }
}

}  // namespace tallyo
