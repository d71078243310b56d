// The Korean help page in a window of the program itself, for desktops on
// which nothing opens HTML pages.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tallyo {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the page at `page` (a file, or the built-in page when empty) in a
  // window of its own, owned by `owner`.
  HelpWindow(const QString& page, QWidget* owner);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// The help window of `owner`, made on the first call and brought to the front
// on later ones.
HelpWindow* ShowHelpWindow(const QString& page, QWidget* owner);

}  // namespace tallyo
