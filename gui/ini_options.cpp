/*
 * Moves a screen's option widgets to and from the keys named in its table. Load turns each stored
 * value into a number before handing it to its widget, and Save writes each widget's state back as
 * text. A widget of any other kind is skipped both ways.
 */
#include "gui/ini_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "core/ini_file.h"
#include "core/text_helpers.h"
#include "gui/qt_text.h"

namespace tallyo {

void IniOptions::Load() const {
  for (const IniOption& option : table_) {
    // A reset option takes its default on every Load without reading the key, although Save keeps
    // writing it.
    const std::string stored = option.reset_on_show
                                   ? option.default_value
                                   : ReadConfig(key_prefix_ + option.key, option.default_value);
    // Every widget kind reads this same number, so a stored "1" checks a box, shows 1 in an edit
    // and selects index 1 in a list.
    const int value = LeadingNumber(stored);
    if (auto* box = qobject_cast<QCheckBox*>(option.widget)) {
      box->setChecked(value == 1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(option.widget)) {
      edit->setText(QString::number(value));
    } else if (auto* list = qobject_cast<QComboBox*>(option.widget)) {
      list->setCurrentIndex(value >= 0 && value < list->count() ? value : 0);
    }
  }
}

void IniOptions::Save() const {
  for (const IniOption& option : table_) {
    const std::string key = key_prefix_ + option.key;
    if (auto* box = qobject_cast<QCheckBox*>(option.widget)) {
      WriteConfig(key, box->isChecked() ? "1" : "0");
    } else if (auto* edit = qobject_cast<QLineEdit*>(option.widget)) {
      // The edit's whole text is stored, not just its number, so characters after the digits stay
      // in the file even though Load ignores them.
      WriteConfig(key, ToCp949(edit->text()));
    } else if (auto* list = qobject_cast<QComboBox*>(option.widget)) {
      WriteConfig(key, std::to_string(list->currentIndex()));
    }
  }
}

}  // namespace tallyo
