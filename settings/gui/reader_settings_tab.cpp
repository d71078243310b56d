/*
 * Builds the reader settings tab and links its widgets to the settings model and the reader test.
 * Each drop-down writes its selector into the model when the user picks an entry, and picking the
 * reader type also retypes the test; ShowLoaded copies the model back into the widgets after a
 * load. The test buttons run the ReaderTest with the model's current selectors and the typed
 * timing mark count. The test calls back through on_redraw, so RedrawTest copies its headings,
 * marks and counter into the grid and emits TestRedrawn for other listeners.
 */
#include "settings/gui/reader_settings_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/layout_tables.h"
#include "core/settings.h"
#include "gui/dialog_button.h"
#include "gui/qt_text.h"

namespace tallyo {

ReaderSettingsTab::ReaderSettingsTab(SettingsModel& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  auto* layout = new QVBoxLayout(this);
  auto* upper = new QFormLayout;

  // The school kind comes from varnel.cfg alone; it is shown, never changed.
  school_kind_ = new QComboBox;
  school_kind_->setObjectName(QStringLiteral("ComboBox0"));
  // ShowLoaded selects the entry by the value of SchoolKind, so that value serves as an index into
  // these two entries.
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
    // A hint that is an empty string leaves both tooltips unset.
    if (*selector.hint) {
      combo->setToolTip(FromCp949(selector.hint));
      label_widget->setToolTip(combo->toolTip());
    }
    // activated fires only on the user's choice, not on setCurrentIndex, so ShowLoaded neither
    // writes back into the model nor emits Changed.
    connect(combo, &QComboBox::activated, this, [this, index](int position) {
      settings_.SetReaderSelector(index, position);
      // Selector 0 is the reader type, and the test takes the new type at once.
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
  // clicked, unlike toggled, comes only from the user, so setChecked in ShowLoaded does not write
  // back into the model.
  connect(one_department_, &QCheckBox::clicked, this, [this](bool on) {
    settings_.SetOneDepartment(on);
    emit Changed();
  });
  upper->addRow(one_department_);
  layout->addLayout(upper);

  // The reader test: its buttons are wired by the test panel.
  auto* test = new QGroupBox(QStringLiteral("판독기 테스트"));
  auto* test_layout = new QVBoxLayout(test);
  auto* test_row = new QHBoxLayout;
  test_layout->addLayout(test_row);
  auto* count_label = new QLabel(QStringLiteral("타이밍마크 갯수"));
  // RunTest reads this text trimmed; text that is not a number reaches the test as 0.
  test_columns_ = new QLineEdit(QStringLiteral("90"));
  test_columns_->setObjectName(QStringLiteral("Edit1"));
  test_columns_->setAccessibleName(count_label->text());
  test_columns_->setMaximumWidth(50);
  test_row->addWidget(count_label);
  test_row->addWidget(test_columns_);
  struct TestButton {
    const char* name;
    QString caption;
    ReaderTestMode mode;
  };
  const TestButton kButtons[] = {
      {"BitBtn1", QStringLiteral("한장읽기"), ReaderTestMode::kOneSheet},
      {"BitBtn2", QStringLiteral("연속읽기"), ReaderTestMode::kContinuous},
      {"BitBtn4", QStringLiteral("AutoFeed"), ReaderTestMode::kAutoFeed},
  };
  for (const TestButton& b : kButtons) {
    QPushButton* button = MakeDialogButton(nullptr, b.name, b.caption);
    ReaderTestMode mode = b.mode;
    connect(button, &QPushButton::clicked, this, [this, mode] { RunTest(mode); });
    test_row->addWidget(button);
    // The first button created is the one that takes the focus when the screen opens.
    if (!first_test_button_) first_test_button_ = button;
  }
  auto* counter_label = new QLabel(QStringLiteral("읽은 매수"));
  sheet_counter_ = new QLabel;
  sheet_counter_->setObjectName(QStringLiteral("LabelCardCount"));
  sheet_counter_->setAccessibleName(counter_label->text());
  sheet_counter_->setMinimumWidth(60);
  auto* reset = new QPushButton(QStringLiteral("매수 초기화"));
  reset->setObjectName(QStringLiteral("Button1"));
  reset->setAccessibleName(reset->text());
  connect(reset, &QPushButton::clicked, this, [this] { test_.ResetSheetCounter(); });
  test_row->addWidget(counter_label);
  test_row->addWidget(sheet_counter_);
  test_row->addWidget(reset);
  test_row->addStretch();

  // Row 0 and row lines + 1 are headings with one row per test line between them, and column 0
  // holds the row headings; e.g. with 12 lines the grid has 14 rows.
  mark_grid_ = new QTableWidget(test_.lines() + 2, kTestGridColumns + 1);
  mark_grid_->setObjectName(QStringLiteral("RzStringGrid1"));
  mark_grid_->setAccessibleName(QStringLiteral("판독기 테스트"));
  QFont font(QStringLiteral("굴림"));
  font.setPixelSize(11);
  mark_grid_->setFont(font);
  mark_grid_->horizontalHeader()->hide();
  mark_grid_->verticalHeader()->hide();
  mark_grid_->horizontalHeader()->setMinimumSectionSize(10);
  mark_grid_->verticalHeader()->setMinimumSectionSize(10);
  mark_grid_->verticalHeader()->setDefaultSectionSize(17);
  mark_grid_->horizontalHeader()->setDefaultSectionSize(17);
  mark_grid_->setColumnWidth(0, 28);
  mark_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  mark_grid_->setMouseTracking(true);
  connect(mark_grid_, &QTableWidget::cellEntered, this, [this](int row, int column) {
    // Tooltips are given only for mark cells, leaving out both heading rows and the heading
    // column; the grid row is passed to CellHint as it stands.
    if (row >= 1 && column >= 1 && row <= test_.lines()) {
      mark_grid_->setToolTip(FromCp949(test_.CellHint(column, row)));
    }
  });
  test_layout->addWidget(mark_grid_, 1);
  layout->addWidget(test, 1);
  // Set once the grid exists, because the redraw writes into it; the call that follows draws the
  // test before any sheet is read.
  test_.on_redraw = [this] { RedrawTest(); };
  RedrawTest();
}

void ReaderSettingsTab::ShowLoaded() {
  school_kind_->setCurrentIndex(SchoolKind);
  for (int i = 0; i < kReaderSelectorCount; ++i) {
    selectors_[static_cast<size_t>(i)]->setCurrentIndex(settings_.ReaderSelector(i));
  }
  one_department_->setChecked(settings_.one_department());
  // Whether the option may be changed is decided by the settings model again on every load.
  one_department_->setEnabled(SettingsModel::OneDepartmentEditable());
  // setCurrentIndex above does not fire activated, so the loaded reader type is passed to the test
  // here.
  ChangeReaderType();
}

void ReaderSettingsTab::ChangeReaderType() {
  test_.ChangeReaderType(settings_.ReaderSelector(0));
}

void ReaderSettingsTab::RunTest(ReaderTestMode mode) {
  // The selectors are taken from the model in index order, including choices made since the last
  // save.
  std::array<int, kReaderSelectorCount> selectors{};
  for (int i = 0; i < kReaderSelectorCount; ++i) {
    selectors[static_cast<size_t>(i)] = settings_.ReaderSelector(i);
  }
  // Surrounding spaces are dropped, so " 90 " gives 90; text that is not a number gives 0.
  test_.TestReader(mode, selectors, test_columns_->text().trimmed().toInt());
}

void ReaderSettingsTab::RedrawTest() {
  int lines = test_.lines();
  // The row count follows the test's line count, which may differ after a change of reader type.
  mark_grid_->setRowCount(lines + 2);
  auto put = [this](int row, int column, const QString& text) {
    // Each cell's item is created once, and its text is set only when it differs, so a redraw
    // leaves unchanged cells alone.
    QTableWidgetItem* item = mark_grid_->item(row, column);
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      mark_grid_->setItem(row, column, item);
    }
    if (item->text() != text) item->setText(text);
  };
  for (int row = 0; row < lines + 2; ++row) {
    bool heading = row == 0 || row == lines + 1;
    put(row, 0, FromCp949(test_.RowHeading(row)));
    for (int column = 1; column <= kTestGridColumns; ++column) {
      put(row, column,
          heading ? QString::number(column)
                  : FromCp949(test_.MarkText(column, test_.LineOfRow(row))));
    }
  }
  sheet_counter_->setText(FromCp949(test_.CounterText()));
  // repaint draws at once instead of waiting for the event loop, so the counter and marks appear
  // even before control returns to it.
  sheet_counter_->repaint();
  mark_grid_->viewport()->repaint();
  emit TestRedrawn();
}

}  // namespace tallyo
