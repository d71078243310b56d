/*
 * Builds one card kind's layout tab: a grid of combo boxes for the kind's settings, preset, import
 * and export buttons, and the item table beside the layout picture. A combo choice and a table
 * edit (through LayoutTableModel::ItemChanged) both refresh the picture and emit Changed. Each
 * button first ends any open edit, so a pending value reaches the settings before they are
 * replaced or written. ShowLoaded pushes freshly loaded settings into the combos, the table and
 * the picture.
 */
#include "settings/gui/layout_settings_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "gui/dialog_button.h"
#include "gui/fixed_columns_table_view.h"
#include "gui/qt_text.h"
#include "settings/gui/layout_picture_view.h"
#include "settings/gui/preset_picker.h"
#include "settings/layout_text_files.h"

namespace tallyo {
namespace {

constexpr int kRowHeight = 22;
// Widths in pixels for each table column, indexed by column.
constexpr int kColumnWidths[kLayoutColumnCount] = {50, 402, 44, 372};

// The value editor: whole numbers of up to three digits, filling the cell
// but one pixel on every side, orange while it edits.
class ItemValueDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* editor = new QSpinBox(parent);
    // Values are held to 0..999, so at most three digits can be typed.
    editor->setRange(0, 999);
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFrame(false);
    editor->setStyleSheet(QStringLiteral("background: rgb(255, 128, 64); color: black;"));
    editor->setAccessibleName(QStringLiteral("설정"));
    return editor;
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex&) const override {
    // The editor is inset one pixel on every side, which leaves the cell's grid lines visible.
    editor->setGeometry(option.rect.adjusted(1, 1, -1, -1));
  }
};

// Enter moves to the next row as the Down key does, and every move onto the
// value column starts editing it.
class LayoutTableView : public FixedColumnsTableView {
 public:
  using FixedColumnsTableView::FixedColumnsTableView;

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // The view closes an editor with the same hint when the cursor moves to
    // another row; only Enter on the cell being edited moves on by itself.
    const bool entered = indexAt(editor->geometry().center()) == currentIndex();
    FixedColumnsTableView::closeEditor(editor, hint);
    // Enter closes the editor with SubmitModelCache; on the last row there is no valid row below,
    // so the cursor stays.
    if (hint == QAbstractItemDelegate::SubmitModelCache && entered) {
      QModelIndex below = currentIndex().siblingAtRow(currentIndex().row() + 1);
      if (below.isValid()) setCurrentIndex(below);
    }
  }
};

struct LayoutButtons {
  const char* preset;
  const char* import;
  const char* export_;
};
// By card kind index.
constexpr LayoutButtons kLayoutButtons[kCardKindCount] = {
    {"AdvGlowButton8", "AdvGlowButton1", "AdvGlowButton2"},
    {"AdvGlowButton9", "AdvGlowButton3", "AdvGlowButton4"},
    {"AdvGlowButton10", "AdvGlowButton5", "AdvGlowButton6"},
};

}  // namespace

LayoutSettingsTab::LayoutSettingsTab(SettingsModel& settings, const CardKind& kind, QWidget* parent)
    : QWidget(parent), settings_(settings), kind_(kind) {
  auto* layout = new QVBoxLayout(this);

  auto* selector_grid = new QGridLayout;
  // Each of the kind's settings gets one labelled combo, in the order of kind.settings.
  for (size_t i = 0; i < kind.settings.size(); ++i) {
    const RecordSelector& selector = kind.settings[i];
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(selector.name));
    for (const char* entry : selector.entries) combo->addItem(FromCp949(entry));
    QString label = FromCp949(selector.label);
    // A combo without a label falls back to its object name as its accessible name.
    combo->setAccessibleName(label.isEmpty() ? combo->objectName() : label);
    if (*selector.hint) combo->setToolTip(FromCp949(selector.hint));
    int index = static_cast<int>(i);
    // The slot is tied to activated, which Qt emits only on a user choice, so setting the index in
    // ShowLoaded writes nothing back.
    connect(combo, &QComboBox::activated, this, [this, index](int position) {
      settings_.SetLayoutSettingPosition(kind_.id, index, position);
      picture_->Refresh();
      emit Changed();
    });
    // Three selectors per row, each a label then a combo: selector 4 goes to row 1, columns 2 and
    // 3.
    int row = index / 3;
    int column = (index % 3) * 2;
    selector_grid->addWidget(new QLabel(label), row, column);
    selector_grid->addWidget(combo, row, column + 1);
    selectors_.push_back(combo);
  }
  layout->addLayout(selector_grid);

  auto* buttons = new QHBoxLayout;
  const LayoutButtons& names = kLayoutButtons[KindIndex(kind.id)];
  QString card_name = FromCp949(kind.name);
  QPushButton* preset =
      MakeDialogButton(nullptr, names.preset, QStringLiteral(" %1 자동 설정").arg(card_name));
  connect(preset, &QPushButton::clicked, this, [this] {
    // A pending table edit is committed first so it is not lost, or written over the preset
    // afterwards.
    EndEditing();
    // SettingsReloaded is emitted only when the preset was applied.
    if (ApplyPreset(settings_, kind_.id, this)) emit SettingsReloaded();
  });
  QPushButton* import =
      MakeDialogButton(nullptr, names.import, QStringLiteral(" 카드 설정 가져오기"));
  connect(import, &QPushButton::clicked, this, [this] {
    EndEditing();
    if (ImportLayoutFromFile(settings_, kind_.id)) emit SettingsReloaded();
  });
  QPushButton* export_button =
      MakeDialogButton(nullptr, names.export_, QStringLiteral(" 카드 설정 내보내기"));
  connect(export_button, &QPushButton::clicked, this, [this] {
    EndEditing();
    // Export only reads the settings, so nothing is reloaded or signalled.
    ExportLayoutToFile(settings_, kind_.id);
  });
  for (QPushButton* button : {preset, import, export_button}) buttons->addWidget(button);
  buttons->addStretch();
  layout->addLayout(buttons);

  // Made before the selectors can be changed; placed beside the table below.
  picture_ = new LayoutPictureView(settings_, kind_);
  model_ = new LayoutTableModel(settings_, kind_, this);
  // The picture refreshes on each item change before Changed is emitted.
  connect(model_, &LayoutTableModel::ItemChanged, picture_, &LayoutPictureView::Refresh);
  connect(model_, &LayoutTableModel::ItemChanged, this, &LayoutSettingsTab::Changed);
  auto* table = new LayoutTableView(2);
  table_ = table;
  table->setObjectName(QString::fromLatin1(kind.layout_table_name));
  table->setAccessibleName(FromCp949(kind.settings_tab_caption));
  table->setModel(model_);
  table->setItemDelegateForColumn(kValueColumn, new ItemValueDelegate(table));
  // Every trigger opens the editor, so together with LayoutTableView a move onto a value cell
  // starts editing it.
  table->setEditTriggers(QAbstractItemView::AllEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < kLayoutColumnCount; ++c) table->setColumnWidth(c, kColumnWidths[c]);
  table->setStyleSheet(QStringLiteral(
      "QTableView { gridline-color: silver; background: palette(button); }"
      "QTableView::item { background: palette(base); }"
      "QTableView::item:selected, QTableView::item:focus { background: yellow; color: black; "
      "border: 2px outset palette(light); }"));
  // A move of the current cell highlights the field of that row's item in the picture.
  connect(table->selectionModel(), &QItemSelectionModel::currentChanged, picture_,
          [this](const QModelIndex& current) {
            picture_->HighlightItem(LayoutTableModel::ItemOfRow(current.row()));
          });
  auto* table_and_picture = new QHBoxLayout;
  table_and_picture->addWidget(table);
  // The picture takes all spare width, and the table keeps its fixed column widths.
  table_and_picture->addWidget(picture_, 1);
  layout->addLayout(table_and_picture, 1);
}

void LayoutSettingsTab::ShowLoaded() {
  EndEditing();
  for (size_t i = 0; i < selectors_.size(); ++i) {
    // The combos are set from the loaded positions; setCurrentIndex does not emit activated, so no
    // setting is written back.
    selectors_[i]->setCurrentIndex(settings_.LayoutSettingPosition(kind_.id, static_cast<int>(i)));
  }
  // The table and picture are reloaded only after the open edit has been ended, so an old value
  // cannot overwrite the loaded one.
  model_->Reload();
  picture_->Refresh();
}

void LayoutSettingsTab::EndEditing() {
  // Only an editor open at the current cell is found, and only the value column's delegate is
  // used.
  QWidget* editor = table_->indexWidget(table_->currentIndex());
  QAbstractItemDelegate* delegate = table_->itemDelegateForColumn(kValueColumn);
  // With no open editor there is nothing to commit.
  if (!editor || !delegate) return;
  emit delegate->commitData(editor);
  // NoHint is not SubmitModelCache, so closing here never moves the cursor down a row.
  emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace tallyo
