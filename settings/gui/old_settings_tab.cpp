/*
 * Builds the tab that imports settings from an old omr.ini. Three check boxes, all checked at
 * start, choose the reader settings, the answer card layout and the student card layout, and one
 * button runs the import with that choice. Only a successful import emits SettingsReloaded, which
 * the settings screen answers by showing the reloaded model on every tab.
 */
#include "settings/gui/old_settings_tab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialog_button.h"
#include "settings/old_settings_import.h"

namespace tallyo {

OldSettingsTab::OldSettingsTab(SettingsModel& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(
      QStringLiteral("기존에 사용했던 카드리더기 프로그램의 환경설정 값을 가져오는 기능입니다.<br>"
                     "'C:\\Program Files\\카드리더기' 폴더의 omr.ini 파일을 분석하여 설정을 "
                     "가져옵니다."));
  // Rich text makes the <br> in the note break the line instead of showing as text.
  note->setTextFormat(Qt::RichText);
  layout->addWidget(note);

  auto* items = new QGroupBox(QStringLiteral(" 가져올 항목 선택 "));
  items->setObjectName(QStringLiteral("CheckList1"));
  items->setAccessibleName(QStringLiteral("가져올 항목 선택"));
  auto* items_layout = new QVBoxLayout(items);
  // Each box starts checked, uses its caption as accessible name and is placed in the group box's
  // layout; the box is returned so its state can be read at import time.
  auto add_item = [items_layout](const QString& caption) {
    auto* check = new QCheckBox(caption);
    check->setAccessibleName(caption);
    check->setChecked(true);
    items_layout->addWidget(check);
    return check;
  };
  reader_ = add_item(QStringLiteral("판독기 설정"));
  answer_key_ = add_item(QStringLiteral("정답카드 설정"));
  student_ = add_item(QStringLiteral("학생카드 설정"));
  layout->addWidget(items);

  QPushButton* button = MakeDialogButton(nullptr, "AdvGlowButton7",
                                         QStringLiteral(" 카드리더기 설정 가져오기 ( omr.ini )"));
  connect(button, &QPushButton::clicked, this, &OldSettingsTab::Import);
  auto* button_row = new QHBoxLayout;
  button_row->addWidget(button);
  button_row->addStretch();
  layout->addLayout(button_row);
  layout->addStretch();
}

void OldSettingsTab::Import() {
  // The boxes are read at the moment of the click, so the choice is whatever is ticked then.
  const OldSettingsChoice choice{reader_->isChecked(), answer_key_->isChecked(),
                                 student_->isChecked()};
  // When the import reports failure nothing is emitted, and the tabs keep what they show.
  if (ImportOldSettings(settings_, choice)) emit SettingsReloaded();
}

}  // namespace tallyo
