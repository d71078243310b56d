// A screen's options kept in tallyo.ini (section "CONFIG"): one row per
// widget names its key (after the screen's prefix), the value the widget
// takes when the key is missing,
// and whether the option starts the same on every showing instead (then the
// key is written when the screen closes but never read).
//
// How a widget's value is stored:
//   check box    "1" checked, "0" not; read as checked when the value is 1
//   line edit    the text as typed; read back as the decimal value of its
//                leading number (a stored "09" shows 9, "x" shows 0)
//   list         the index in decimal; a value outside the list selects 0
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace tallyo {

struct IniOption {
  QWidget* widget;            // a QCheckBox, a QLineEdit or a QComboBox
  const char* key;            // after the prefix: "Edit1" for "vl_card2_Edit1"
  const char* default_value;  // as stored: "1" for a checked box, "2" for a number
  bool reset_on_show = false;
};

class IniOptions {
 public:
  void SetTable(std::string key_prefix, std::vector<IniOption> table) {
    key_prefix_ = std::move(key_prefix);
    table_ = std::move(table);
  }

  // Every widget from its key (or its default), in table order.
  void Load() const;
  // Every widget's value to its key, in table order.
  void Save() const;

 private:
  std::string key_prefix_;
  std::vector<IniOption> table_;
};

}  // namespace tallyo
