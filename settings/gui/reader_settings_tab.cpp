#include "settings/gui/reader_settings_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/layout_tables.h"
#include "core/settings.h"
#include "gui/qt_text.h"

namespace tallyo {

ReaderSettingsTab::ReaderSettingsTab(SettingsModel& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  auto* layout = new QVBoxLayout(this);
  auto* upper = new QFormLayout;

  // The school kind comes from varnel.cfg alone; it is shown, never changed.
  school_kind_ = new QComboBox;
  school_kind_->setObjectName(QStringLiteral("ComboBox0"));
  school_kind_->addItems({QStringLiteral("중학교"), QStringLiteral("고등학교")});
  school_kind_->setAccessibleName(QStringLiteral("학교구분"));
  school_kind_->setEnabled(false);
  upper->addRow(QStringLiteral("학교구분"), school_kind_);

  // Sensitivity first, as the panel shows it, then type and line settings.
  constexpr int kShownOrder[] = {kSensitivitySelector, 0, 1, 2, 3, 4, 5};
  for (int index : kShownOrder) {
    const RecordSelector& selector = kReaderSettingSelectors[index];
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(selector.name));
    for (const char* entry : selector.entries) combo->addItem(FromCp949(entry));
    QString label = FromCp949(selector.label);
    combo->setAccessibleName(label);
    auto* label_widget = new QLabel(label);
    if (*selector.hint) {
      combo->setToolTip(FromCp949(selector.hint));
      label_widget->setToolTip(combo->toolTip());
    }
    connect(combo, &QComboBox::activated, this, [this, index](int position) {
      settings_.SetReaderSelector(index, position);
      if (index == 0) ChangeReaderType();
      emit Changed();
    });
    upper->addRow(label_widget, combo);
    selectors_[static_cast<size_t>(index)] = combo;
  }

  one_department_ = new QCheckBox(QStringLiteral("카드 학과코드 1 로 저장 (인문계고 7차일반)"));
  one_department_->setObjectName(QStringLiteral("CheckBox1"));
  one_department_->setAccessibleName(one_department_->text());
  one_department_->setToolTip(
      QStringLiteral("<카드 학과코드> 를 무조건 1 로 저장하려면 체크 (인문계고 7차일반)"));
  connect(one_department_, &QCheckBox::clicked, this, [this](bool on) {
    settings_.SetOneDepartment(on);
    emit Changed();
  });
  upper->addRow(one_department_);
  layout->addLayout(upper);

  // The reader test: its buttons are wired by the test panel.
  auto* test = new QGroupBox(QStringLiteral("판독기 테스트"));
  auto* test_row = new QHBoxLayout(test);
  auto* count_label = new QLabel(QStringLiteral("타이밍마크 갯수"));
  auto* columns = new QLineEdit(QStringLiteral("90"));
  columns->setObjectName(QStringLiteral("Edit1"));
  columns->setAccessibleName(count_label->text());
  test_row->addWidget(count_label);
  test_row->addWidget(columns);
  const std::pair<const char*, QString> kButtons[] = {
      {"BitBtn1", QStringLiteral("한장읽기")},
      {"BitBtn2", QStringLiteral("연속읽기")},
      {"BitBtn4", QStringLiteral("AutoFeed")},
  };
  for (const auto& [name, caption] : kButtons) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    test_row->addWidget(button);
    if (!first_test_button_) first_test_button_ = button;
  }
  test_row->addStretch();
  layout->addWidget(test);
  layout->addStretch(1);
}

void ReaderSettingsTab::ShowLoaded() {
  school_kind_->setCurrentIndex(SchoolKind);
  for (int i = 0; i < kReaderSelectorCount; ++i) {
    selectors_[static_cast<size_t>(i)]->setCurrentIndex(settings_.ReaderSelector(i));
  }
  one_department_->setChecked(settings_.one_department());
  one_department_->setEnabled(SettingsModel::OneDepartmentEditable());
  ChangeReaderType();
}

void ReaderSettingsTab::ChangeReaderType() {}

}  // namespace tallyo
