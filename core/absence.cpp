#include "core/absence.h"

namespace tallyo {
namespace {

constexpr AbsenceKind kAbsenceKinds[] = {
    {kAbsenceOfficial, "공결", "공", 1},  {kAbsenceIllness, "병결", "병", 2},
    {kAbsenceUnexcused, "무단", "무", 5}, {kAbsenceAccident, "사고", "사", 3},
    {kAbsenceOther, "기타", "기", 6},     {kAbsenceBereavement, "상고", "상", 4},
};

// True when the double-byte character `letter` occurs in the text as a whole
// character. Code page 949 lead bytes (0x81 and above) take their trail byte
// with them, so a trail byte is never taken for the start of a letter.
bool ContainsLetter(std::string_view text, std::string_view letter) {
  for (size_t i = 0; i < text.size();) {
    const bool double_byte = static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size();
    if (double_byte && text.substr(i, 2) == letter) return true;
    i += double_byte ? 2 : 1;
  }
  return false;
}

}  // namespace

std::span<const AbsenceKind> AbsenceKinds() {
  return kAbsenceKinds;
}

const AbsenceKind* FindAbsenceKind(int code) {
  for (const AbsenceKind& kind : kAbsenceKinds) {
    if (kind.code == code) return &kind;
  }
  return nullptr;
}

const AbsenceKind* AbsenceKindNamedIn(std::string_view text) {
  for (const AbsenceKind& kind : kAbsenceKinds) {
    if (ContainsLetter(text, kind.letter)) return &kind;
  }
  return nullptr;
}

int AbsenceUploadCode(int code) {
  const AbsenceKind* kind = FindAbsenceKind(code);
  return kind != nullptr ? kind->upload_code : 0;
}

}  // namespace tallyo
