/*
 * Keeps the settings screen's values between CARD.CFG, the global settings and the widgets.
 * LoadAllSettings fills the reader selectors from the globals and each kind's copy from its layout
 * record, the setters mark changes, and SaveAllSettings writes everything back. Close asks about
 * unsaved changes before rereading the globals.
 */
#include "settings/settings_model.h"

#include <cstdint>
#include <string>

#include "core/ini_file.h"
#include "core/layout_record.h"
#include "core/messages.h"
#include "core/record_file.h"
#include "core/settings.h"

namespace tallyo {
namespace {

constexpr const char kOneDepartmentKey[] = "omr_student_one_hakgwa";

void WarnSaveFailed() {
  ShowWarning(
      "환경설정을 CARD.CFG 에 저장하지 못했습니다.\n\n바꾼 값은 화면에 그대로 있으니 "
      "파일을 확인한 뒤 다시 저장하십시오.");
}

// Reads one record into a zeroed buffer, so a record missing from the file
// shows zeros rather than whatever another record left behind.
void ReadRecordOrZeros(RecordFile& file, int record, std::array<uint8_t, kRecordSize>& bytes) {
  bytes.fill(0);
  file.ReadRecordInto(record, bytes.data());
}

}  // namespace

SettingsModel::SettingsModel() {
  for (const CardKind& kind : kCardKinds) {
    // Each copy holds one entry per byte in use of its kind's record, zero until loaded.
    copies_[Index(kind.id)].assign(static_cast<size_t>(kind.bytes_in_use), 0);
  }
}

bool SettingsModel::LoadAllSettings() {
  InitSettings();
  // InitSettings runs first, so the selectors take the current global values in record order.
  reader_ = {Reader.type,      Reader.port,      Reader.speed,      Reader.parity,
             Reader.data_bits, Reader.stop_bits, Reader.sensitivity};
  one_department_ = ForceDepartmentOne;

  RecordFile& file = CardConfig();
  file.Open();
  bool opened = file.is_open();
  std::array<uint8_t, kRecordSize> bytes{};
  if (opened) {
    for (const CardKind& kind : kCardKinds) {
      ReadRecordOrZeros(file, kind.record, bytes);
      std::vector<int>& copy = copies_[Index(kind.id)];
      // Only the first copy.size() bytes are taken; the rest of the record stays out of the model.
      for (size_t k = 0; k < copy.size(); ++k) copy[k] = bytes[k];
    }
    file.Close();
  }
  changed_ = false;
  return opened;
}

bool SettingsModel::SaveAllSettings() {
  RecordFile& file = CardConfig();
  file.Open();
  bool saved = file.is_open();
  std::array<uint8_t, kRecordSize> bytes{};
  if (saved) {
    // Each record is read before it is written, so bytes past those the model holds keep their
    // stored values.
    ReadRecordOrZeros(file, kReaderSettingsRecord, bytes);
    for (size_t i = 0; i < reader_.size(); ++i) bytes[i] = static_cast<uint8_t>(reader_[i]);
    // A write counts only when it returns 1; the first failure stops the remaining layout records
    // from being written.
    saved = file.WriteRecordFrom(kReaderSettingsRecord, bytes.data()) == 1;
    for (const CardKind& kind : kCardKinds) {
      if (!saved) break;
      ReadRecordOrZeros(file, kind.record, bytes);
      const std::vector<int>& copy = copies_[Index(kind.id)];
      for (size_t k = 0; k < copy.size(); ++k) bytes[k] = static_cast<uint8_t>(copy[k]);
      saved = file.WriteRecordFrom(kind.record, bytes.data()) == 1;
    }
    file.Close();
  }
  if (!saved) {
    WarnSaveFailed();
    return false;
  }
  // The option reaches the config only after every record was written.
  WriteConfig(kOneDepartmentKey, one_department_ ? "1" : "0");
  changed_ = false;
  return true;
}

void SettingsModel::AskSaveChanges() {
  if (!changed_) return;
  if (AskQuestion("수정된 내용을 저장할까요?", "내용이 수정되었습니다")) {
    SaveAllSettings();
  } else {
    // Answering No drops the flag, so the values stay shown but are no longer offered for saving.
    changed_ = false;
  }
}

void SettingsModel::Close() {
  AskSaveChanges();
  InitSettings();
}

void SettingsModel::SetReaderSelector(int index, int position) {
  reader_[static_cast<size_t>(index)] = position;
  changed_ = true;
}

void SettingsModel::SetOneDepartment(bool on) {
  one_department_ = on;
  changed_ = true;
}

bool SettingsModel::OneDepartmentEditable() {
  return SchoolKind == 1;
}

int SettingsModel::LayoutSettingPosition(CardKindId id, int index) const {
  return copies_[Index(id)][static_cast<size_t>(index)];
}

void SettingsModel::SetLayoutSettingPosition(CardKindId id, int index, int position) {
  copies_[Index(id)][static_cast<size_t>(index)] = position;
  changed_ = true;
}

int SettingsModel::Item(CardKindId id, LayoutItem item) const {
  return copies_[Index(id)][static_cast<size_t>(ItemByte(item))];
}

bool SettingsModel::SetItem(CardKindId id, LayoutItem item, int value) {
  // The range is a byte's, since each item is written as one byte of the record: 256 is refused.
  if (value < 0 || value > kMostItemValue) {
    ShowWarning("설정 값은 0 에서 " + std::to_string(kMostItemValue) +
                " 사이의 정수만 쓸 수 있습니다.\n\n입력한 값 " + std::to_string(value) +
                " 은 저장하지 않았습니다.");
    return false;
  }
  int& entry = copies_[Index(id)][static_cast<size_t>(ItemByte(item))];
  // Unlike SetLayoutSettingPosition, setting the same value again leaves the flag as it was.
  if (entry != value) changed_ = true;
  entry = value;
  return true;
}

}  // namespace tallyo
