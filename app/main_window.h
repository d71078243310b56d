// TFormVlMenu: the main window. A bar of picture buttons above the client
// panel, which shows one working screen at a time over the welcome panel. A
// QMainWindow, so accessibility tools find it as the program's window, named
// by its title.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <array>
#include <functional>

#include "app/pictures.h"
#include "app/screen_registry.h"

namespace tallyo {

class PictureButton;
class TFormVlMenuBack;

// Keeps every child widget filling it: the welcome panel underneath, the
// working screen on top.
class ClientPanelWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

class TFormVlMenu : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFormVlMenu(QWidget* parent = nullptr);

  // Makes `screen` the current screen: the window takes its caption, and it
  // fills the client panel and is shown.
  void ShowScreen(WorkingScreen* screen);
  // Closes the settings, answer-key, student and score screens in this order:
  // each one's own close handling runs, then it is destroyed and forgotten.
  void CloseScreens();
  // A screen button: nothing when that screen is shown; otherwise every
  // screen is closed and a new one of the kind is shown. While cards are
  // read that happens once the loop has ended after the sheet in hand.
  void OpenScreen(ScreenKind kind);

  // The buttons of the bar: a reading screen's per card kind ("VlCard2",
  // "VlCard1", "VlCard3"), then "VlData", "Quit" and "RzBmpButton2".
  void OpenSettingsScreen() { OpenScreen(ScreenKind::kSettings); }
  void Quit() { close(); }
  void ShowHelp();
  // The welcome panel fills the client panel; no screen yet.
  void FormShow();

  WorkingScreen* current_screen() const { return current_screen_; }
  WorkingScreen* screen(ScreenKind kind) const { return screens_[static_cast<int>(kind)]; }
  TFormVlMenuBack* welcome_panel() const { return welcome_panel_; }
  QWidget* ClientPanel() const { return client_panel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  PictureButton* AddButton(const QString& name, ButtonGlyph glyph, const QString& caption,
                           std::function<void()> click);
  // Ends the running read loop after the sheet in hand; `action` follows
  // once the loop has returned.
  void AfterReading(std::function<void()> action);

  QWidget* button_bar_;
  ClientPanelWidget* client_panel_;
  TFormVlMenuBack* welcome_panel_;
  WorkingScreen* current_screen_ = nullptr;
  std::array<WorkingScreen*, kScreenKindCount> screens_{};
  bool shown_once_ = false;
};

}  // namespace tallyo
