// A screen's options kept in tallyo.ini (section "CONFIG"): one row per
// widget names its key, the value the widget takes when the key is missing,
// and whether the option starts the same on every showing instead (then the
// key is written when the screen closes but never read).
//
// How a widget's value is stored:
//   check box    "1" checked, "0" not; read as checked when the value is 1
//   line edit    the text as typed; read back as the decimal value of its
//                leading number (a stored "09" shows 9, "x" shows 0)
//   list         the index in decimal; a value outside the list selects 0
#pragma once

#include <vector>

class QWidget;

namespace tallyo {

struct IniOption {
  QWidget* widget;  // a QCheckBox, a QLineEdit or a QComboBox
  const char* key;
  const char* default_value;  // as stored: "1" for a checked box, "2" for a number
  bool reset_on_show = false;
};

class IniOptions {
 public:
  void SetTable(std::vector<IniOption> table) { table_ = std::move(table); }

  // Every widget from its key (or its default), in table order.
  void Load() const;
  // Every widget's value to its key, in table order.
  void Save() const;

 private:
  std::vector<IniOption> table_;
};

}  // namespace tallyo
