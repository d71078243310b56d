// What the settings screen shows and changes, apart from its widgets: the
// reader settings, the one-department option and one copy of each card
// kind's layout record, with the flag that says whether anything shown
// differs from what was last loaded or saved.
#pragma once

#include <array>
#include <vector>

#include "core/card_kinds.h"

namespace tallyo {

// Reader selectors in record order: type, port, speed, parity, data bits,
// stop bits, sensitivity (core/layout_tables.h kReaderSettingSelectors).
constexpr int kReaderSelectorCount = 7;
constexpr int kSensitivitySelector = 6;
// The highest value a layout item's byte can hold.
constexpr int kMostItemValue = 255;

class SettingsModel {
 public:
  SettingsModel();

  // Fills everything from the files (after InitSettings). False when
  // CARD.CFG could not be opened; the user has been told and the copies
  // keep what they held.
  bool LoadAllSettings();
  // Writes the reader record, the three layout records and the
  // one-department option. False when CARD.CFG could not be opened or
  // written; the user has been told and the changed flag stays on, so the
  // values shown are not lost.
  bool SaveAllSettings();
  // When something changed: asks whether to save; No forgets the changes
  // (the values stay shown).
  void AskSaveChanges();
  // Closing the screen: asks, then rereads the global settings so the
  // reading screens opened next use what was saved.
  void Close();

  bool changed() const { return changed_; }
  void MarkChanged() { changed_ = true; }

  int ReaderSelector(int index) const { return reader_[static_cast<size_t>(index)]; }
  void SetReaderSelector(int index, int position);

  bool one_department() const { return one_department_; }
  void SetOneDepartment(bool on);
  // The option can be changed only in high schools; it is saved in any case.
  static bool OneDepartmentEditable();

  // Entry k of a kind's copy mirrors byte k of its layout record.
  const std::vector<int>& Copy(CardKindId id) const { return copies_[Index(id)]; }
  int LayoutSettingPosition(CardKindId id, int index) const;
  void SetLayoutSettingPosition(CardKindId id, int index, int position);
  int Item(CardKindId id, LayoutItem item) const;
  // Values above kMostItemValue (or below 0) are refused with a message and
  // leave the item as it was; false then.
  bool SetItem(CardKindId id, LayoutItem item, int value);

 private:
  static size_t Index(CardKindId id) { return static_cast<size_t>(KindIndex(id)); }

  std::array<int, kReaderSelectorCount> reader_{};
  bool one_department_ = false;
  std::array<std::vector<int>, kCardKindCount> copies_;
  bool changed_ = false;
};

}  // namespace tallyo
