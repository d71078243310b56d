/*
 * Shows the logic's message boxes, yes/no questions, input box and file dialogs as modal Qt
 * dialogs. Each is built on the stack, parented to owner_ and run with exec, with texts converted
 * between code page 949 and QString on the way. Open and save requests share AskFile, which
 * remembers the folder of the last chosen file for requests that name none. BothCaseFilter
 * rewrites a filter so its patterns match in either case.
 */
#include "gui/qt_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include "gui/qt_text.h"

namespace tallyo {
namespace {

// Maps the logic's icon kinds onto QMessageBox icons; kNone, and any value outside the listed
// cases, leaves the switch and gets NoIcon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), FromCp949(caption), FromCp949(text), QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);  // texts are never markup
  box.exec();
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& caption, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), FromCp949(caption), FromCp949(text),
                  QMessageBox::Yes | QMessageBox::No, owner_);
  box.setTextFormat(Qt::PlainText);  // texts are never markup
  box.setDefaultButton(QMessageBox::Yes);
  // Any result other than Yes counts as no.
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::InputBox(const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& default_text) {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(FromCp949(caption));
  dialog.setLabelText(FromCp949(prompt));
  dialog.setTextValue(FromCp949(default_text));
  // Cancelling gives nullopt, which differs from an accepted empty text that comes back as an
  // empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ToCp949(dialog.textValue());
}

std::optional<FilePath> QtDialogs::AskOpenFile(const FileDialogRequest& request) {
  return AskFile(request, false);
}

std::optional<FilePath> QtDialogs::AskSaveFile(const FileDialogRequest& request) {
  return AskFile(request, true);
}

std::optional<FilePath> QtDialogs::AskFile(const FileDialogRequest& request, bool save) {
  // An empty request folder falls back to last_folder_, which stays empty until a file has been
  // chosen once.
  const QString folder = request.folder.empty() ? last_folder_ : FromFilePath(request.folder);
  QFileDialog dialog(owner_, FromCp949(request.title), folder,
                     BothCaseFilter(FromCp949(request.filter)));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(FromCp949(request.default_extension));
  if (!request.file_name.empty()) dialog.selectFile(FromFilePath(request.file_name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  // Updated only after an accepted choice, so a cancelled dialog keeps the previous folder.
  last_folder_ = QFileInfo(chosen).absolutePath();
  return ToFilePath(chosen);
}

// Lets queued window events run for a caller that loops without returning to the event loop.
void QtDialogs::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

QString BothCaseFilter(const QString& filter) {
  static const QRegularExpression kPatterns(QStringLiteral("\\(([^)]*)\\)"));
  QString result;
  qsizetype last = 0;
  for (const QRegularExpressionMatch& match : kPatterns.globalMatch(filter)) {
    QStringList patterns;
    for (const QString& pattern : match.captured(1).split(u' ', Qt::SkipEmptyParts)) {
      for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()}) {
        if (!patterns.contains(variant)) patterns << variant;
      }
    }
    // Copies everything from the end of the previous group up to and including this group's
    // opening parenthesis, then the extended patterns.
    result += filter.mid(last, match.capturedStart(1) - last) + patterns.join(u' ');
    last = match.capturedEnd(1);
  }
  return result + filter.mid(last);
}

}  // namespace tallyo
