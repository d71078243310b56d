/*
 * Builds the settings screen as one tab widget: the reader tab, one layout tab per card kind, then
 * the omr.ini import tab, with a save button in its corner. All tabs share the screen's settings
 * model. When a layout tab or the import tab reloads the model, the screen calls ShowLoaded on the
 * reader tab and on every layout tab. Loading, saving and closing first end cell editing in the
 * layout tabs, so values still being typed reach the model.
 */
#include "settings/gui/settings_screen.h"

#include <QStyle>
#include <QVBoxLayout>

#include "app/screen_registry.h"
#include "gui/qt_text.h"
#include "settings/gui/old_settings_tab.h"

namespace tallyo {
namespace {

// Index 0 is the reader tab, so index 1 is the first card kind's layout tab, where the screen
// opens.
constexpr int kFirstLayoutTab = 1;

// A namespace-scope object built at program start, registering a factory so the screen registry
// can create this screen by its kind.
const ScreenRegistration kSettingsScreen(ScreenKind::kSettings, [] { return new TFormVlData; });

}  // namespace

TFormVlData::TFormVlData(QWidget* parent)
    : WorkingScreen(ScreenCaption(ScreenKind::kSettings), parent) {
  setObjectName(ScreenObjectName(ScreenKind::kSettings));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("PageControl1"));
  reader_tab_ = new ReaderSettingsTab(settings_);
  tabs_->addTab(reader_tab_, QStringLiteral("판독기 설정"));
  for (const CardKind& kind : kCardKinds) {
    auto* tab = new LayoutSettingsTab(settings_, kind);
    layout_tabs_.push_back(tab);
    // The last test sheet's marks over the layout picture, read from the reader tab.
    LayoutPictureView* picture = tab->picture();
    picture->SetMarks(
        [this](int column, int line) { return reader_tab_->test().IsMarked(column, line); });
    connect(reader_tab_, &ReaderSettingsTab::TestRedrawn, picture,
            &LayoutPictureView::MarksChanged);
    connect(tab, &LayoutSettingsTab::SettingsReloaded, this, &TFormVlData::ShowLoaded);
    tabs_->addTab(tab, FromCp949(kind.settings_tab_caption));
  }
  auto* old_settings_tab = new OldSettingsTab(settings_);
  tabs_->addTab(old_settings_tab, QStringLiteral("카드리더기 설정 가져오기 (omr.ini)"));
  connect(old_settings_tab, &OldSettingsTab::SettingsReloaded, this, &TFormVlData::ShowLoaded);

  save_button_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("저장"));
  save_button_->setObjectName(QStringLiteral("BitBtn12"));
  save_button_->setAccessibleName(QStringLiteral("저장"));
  tabs_->setCornerWidget(save_button_, Qt::TopRightCorner);
  connect(save_button_, &QPushButton::clicked, this, &TFormVlData::SaveAllSettings);
  // Leaving a tab ends its cell editing, keeping the typed value; nothing is saved.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { save_button_->setFocus(); });
  layout->addWidget(tabs_);
  tabs_->setCurrentIndex(kFirstLayoutTab);
}

TFormVlData::~TFormVlData() {
  delete tabs_;
}

void TFormVlData::FormShow() {
  // Each show loads the settings from the files again before the tabs are shown.
  LoadAllSettings();
  reader_tab_->FirstTestButton()->setFocus();
}

void TFormVlData::FormClose() {
  // Editing ends before Close, so a value still being typed reaches the model first.
  EndEditing();
  settings_.Close();
}

void TFormVlData::LoadAllSettings() {
  // An open editor is closed before the load, so its old text cannot be written over the loaded
  // values afterwards.
  EndEditing();
  settings_.LoadAllSettings();
  ShowLoaded();
}

void TFormVlData::ShowLoaded() {
  reader_tab_->ShowLoaded();
  for (LayoutSettingsTab* tab : layout_tabs_) tab->ShowLoaded();
}

void TFormVlData::SaveAllSettings() {
  // The value being typed is put into the model before the save, so it is saved as well.
  EndEditing();
  settings_.SaveAllSettings();
}

void TFormVlData::EndEditing() {
  for (LayoutSettingsTab* tab : layout_tabs_) tab->EndEditing();
}

}  // namespace tallyo
