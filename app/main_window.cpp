/*
 * The main window: a button bar over a client panel in which one working screen at a time fills
 * the whole area. The bar has a button per card kind plus settings, quit, help and a logo.
 * OpenScreen closes every open screen before creating the requested one, so screens_ holds at most
 * one. Both OpenScreen and closing the window wait while a read loop runs: AfterReading asks the
 * loop to end and posts the action for afterwards.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/help.h"
#include "app/picture_button.h"
#include "app/welcome_panel.h"
#include "core/read_loop.h"

namespace tallyo {
namespace {

// The button bar: its tile fills whatever the buttons leave free.
class ButtonBar : public QWidget {
 public:
  // The tile is drawn once here and repainted over the whole bar on each paint.
  explicit ButtonBar(QWidget* parent) : QWidget(parent), tile_(DrawButtonBarTile()) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kButtonBarHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), tile_);
  }

 private:
  QPixmap tile_;
};

}  // namespace

// Every child that is not a window is sized to the panel, so the welcome panel and the current
// screen follow its size.
void ClientPanelWidget::resizeEvent(QResizeEvent* event) {
  for (QObject* child : children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      widget->setGeometry(rect());
    }
  }
  QWidget::resizeEvent(event);
}

TFormVlMenu::TFormVlMenu(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("TFormVlMenu"));
  setWindowTitle(QStringLiteral("Velmor OMR 카드리딩 프로그램 - 2011.05.02a"));
  resize(1024, 720);

  auto* frame = new QWidget(this);
  setCentralWidget(frame);
  button_bar_ = new ButtonBar(frame);
  auto* bar_layout = new QHBoxLayout(button_bar_);
  bar_layout->setContentsMargins(4, 0, 4, 0);
  bar_layout->setSpacing(3);
  // One button per card kind, in kCardKinds order, each opening that kind's screen.
  for (const CardKind& kind : kCardKinds) {
    const ScreenKind screen = ScreenKindOf(kind.id);
    AddButton(QString::fromLatin1(kind.menu_button_name), CardGlyph(kind.id), ScreenCaption(screen),
              [this, screen] { OpenScreen(screen); });
  }
  AddButton(QStringLiteral("VlData"), ButtonGlyph::kSettings, ScreenCaption(ScreenKind::kSettings),
            [this] { OpenSettingsScreen(); });
  AddButton(QStringLiteral("Quit"), ButtonGlyph::kQuit, QStringLiteral("종료"), [this] { Quit(); });
  AddButton(QStringLiteral("RzBmpButton2"), ButtonGlyph::kHelp, QStringLiteral("도움말"),
            [this] { ShowHelp(); });
  // The logo button gets no click handler.
  AddButton(QStringLiteral("RzBmpButton1"), ButtonGlyph::kLogo, QStringLiteral("Velmor OMR"),
            nullptr);
  // The stretch keeps the buttons packed at the left.
  bar_layout->addStretch();

  client_panel_ = new ClientPanelWidget(frame);
  client_panel_->setObjectName(QStringLiteral("ClientPanel"));

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(button_bar_);
  // The client panel takes all the height the bar leaves.
  layout->addWidget(client_panel_, 1);

  welcome_panel_ = new TFormVlMenuBack(client_panel_);
  welcome_panel_->hide();
}

PictureButton* TFormVlMenu::AddButton(const QString& name, ButtonGlyph glyph,
                                      const QString& caption, std::function<void()> click) {
  auto* button = new PictureButton(name, glyph, caption, button_bar_);
  button_bar_->layout()->addWidget(button);
  // A button is connected only when a click action is given.
  if (click) connect(button, &QAbstractButton::clicked, this, std::move(click));
  return button;
}

void TFormVlMenu::showEvent(QShowEvent* event) {
  // FormShow runs only on the first show, so later shows such as a restore keep the open screen.
  if (!shown_once_) {
    shown_once_ = true;
    FormShow();
  }
  QMainWindow::showEvent(event);
}

void TFormVlMenu::FormShow() {
  welcome_panel_->setGeometry(client_panel_->rect());
  // Lowered, so a screen raised later covers it.
  welcome_panel_->lower();
  welcome_panel_->show();
  current_screen_ = nullptr;
  screens_.fill(nullptr);
}

void TFormVlMenu::ShowScreen(WorkingScreen* screen) {
  current_screen_ = screen;
  setWindowTitle(screen->caption());
  // Reparented into the panel and sized to it; the panel's resizeEvent keeps it sized afterwards.
  screen->setParent(client_panel_);
  screen->setGeometry(client_panel_->rect());
  screen->show();
  screen->raise();
  screen->FormShow();
}

void TFormVlMenu::CloseScreens() {
  // Each slot is taken by reference so that it can be cleared.
  for (WorkingScreen*& slot : screens_) {
    WorkingScreen* screen = slot;
    if (!screen) continue;
    // FormClose runs before the slot and the current pointer are cleared and the screen is
    // deleted, so neither pointer is left dangling.
    screen->FormClose();
    slot = nullptr;
    if (current_screen_ == screen) current_screen_ = nullptr;
    delete screen;
  }
}

void TFormVlMenu::OpenScreen(ScreenKind kind) {
  WorkingScreen* requested = screen(kind);
  // Asking for the screen already shown does nothing.
  if (requested && requested == current_screen_) return;
  // Cards are being read: the screen that reads them must stay until its
  // loop has ended after the sheet in hand; the other screen comes then.
  if (IsReadLoopRunning()) {
    // Retried once the loop has ended, when the running check is made again.
    AfterReading([this, kind] { OpenScreen(kind); });
    return;
  }
  CloseScreens();
  WorkingScreen* created = CreateScreen(kind);
  // Indexed by the kind's integer value; CloseScreens has just emptied every slot.
  screens_[static_cast<int>(kind)] = created;
  ShowScreen(created);
}

void TFormVlMenu::ShowHelp() {
  OpenHelp(this);
}

void TFormVlMenu::AfterReading(std::function<void()> action) {
  // Posted, so that it runs once the reading screen's loop has returned.
  EndReadLoop([self = QPointer<TFormVlMenu>(this), action = std::move(action)] {
    if (self) QTimer::singleShot(0, self.data(), action);
  });
}

void TFormVlMenu::closeEvent(QCloseEvent* event) {
  // The close is ignored for now and repeated through close() after reading ends, when
  // CloseScreens can run.
  if (IsReadLoopRunning()) {
    AfterReading([this] { close(); });
    event->ignore();
    return;
  }
  CloseScreens();
  event->accept();
}

}  // namespace tallyo
