/*
 * A top-level help window that deletes itself when closed and shows the page file, or the built-in
 * resource, in a QTextBrowser. ShowHelpWindow reuses the owner's open window instead of making a
 * second.
 */
#include "app/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The built-in page; a static library must register its resources.
static void InitHelpWindowResource() {
  Q_INIT_RESOURCE(help);
}

namespace tallyo {

HelpWindow::HelpWindow(const QString& page, QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  // A closed window is deleted, so the next ShowHelpWindow finds none and builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  browser_->setAccessibleName(QStringLiteral("도움말"));
  // The resource is registered only when the built-in page is needed.
  if (page.isEmpty()) InitHelpWindowResource();
  browser_->setSource(page.isEmpty() ? QUrl(QStringLiteral("qrc:/help/tallyo-help.html"))
                                     : QUrl::fromLocalFile(page));
  const QString title = browser_->documentTitle();
  // The title comes from the page's own title, else "도움말".
  setWindowTitle(title.isEmpty() ? QStringLiteral("도움말") : title);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(760, 640);
}

HelpWindow* ShowHelpWindow(const QString& page, QWidget* owner) {
  auto* window =
      owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new HelpWindow(page, owner);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace tallyo
