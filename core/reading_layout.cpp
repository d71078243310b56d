/*
 * Builds a reading screen's private layout copy and checks CARD.CFG before a screen reads. The
 * kind's record is loaded through LayoutRecord and then capped by the kind's reading bounds. The
 * shortfall check compares the file's size on disk with the end of each record the screen needs.
 */
#include "core/reading_layout.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "core/messages.h"
#include "core/record_file.h"

namespace tallyo {

// Each bound can only lower an item, never raise it: with a bound of 75, an item holding 80
// becomes 75, and one holding 40 stays 40.
void ClampForReading(LayoutRecord& layout, CardKindId kind) {
  for (const ItemBound& bound : CardKindOf(kind).reading_bounds) {
    layout.SetItem(bound.item, std::min(layout.Item(bound.item), bound.most));
  }
}

LayoutRecord LoadForReading(CardKindId kind) {
  LayoutRecord layout = LayoutRecord::Load(CardKindOf(kind).record);
  ClampForReading(layout, kind);
  return layout;
}

std::string CardConfigShortfall(CardKindId kind) {
  struct stat info {};
  // When stat fails, such as for a missing file, the size counts as 0, so the first record checked
  // is reported short.
  const long long size =
      ::stat(CardConfig().name().c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
  const CardKind& card_kind = CardKindOf(kind);
  struct Needed {
    int record;
    const char* name;
  };
  // The reader settings first: without them no kind can be read.
  for (const Needed& needed : {Needed{kReaderSettingsRecord, "리더 설정"},
                               Needed{card_kind.record, card_kind.settings_tab_caption}}) {
    // Record n ends at n * 300 bytes; for example, the reader settings in record 2 need a file of
    // at least 600 bytes.
    const long long end = static_cast<long long>(needed.record) * kRecordSize;
    if (size >= end) continue;
    char text[512];
    std::snprintf(text, sizeof text,
                  "CARD.CFG 파일이 손상되었거나 완전하지 않습니다.\n\n파일 크기가 %lld 바이트라서 "
                  "%s(%d번째 기록)을 담지 못합니다 (%lld 바이트 이상 필요).\n\n백업해 둔 "
                  "CARD.CFG로 되돌리거나, 카드설정 화면에서 %s을 다시 저장한 다음 이 화면을 "
                  "다시 여세요.",
                  size, needed.name, needed.record, end, needed.name);
    // Only the first short record is reported; the text is copied into the returned string.
    return text;
  }
  return {};
}

bool CheckCardConfigForReading(CardKindId kind) {
  const std::string shortfall = CardConfigShortfall(kind);
  if (shortfall.empty()) return true;
  ShowWarning(shortfall);
  return false;
}

}  // namespace tallyo
