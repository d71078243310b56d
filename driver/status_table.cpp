/*
 * Holds the digit status table several readers share, and turns a status into a failure: the row's
 * code and text, or -1 and a generic text, formatted with the status shown as ShowBytes shows it.
 */
#include "status_table.h"

#include "protocol_steps.h"

namespace varnel {

const StatusRow kDigitStatuses[5] = {
    {'5', -102, "용지가 없습니다(%s)"},
    {'4', -104, "타이밍마크에 이상이 있습니다(%s)"},
    {'3', -107, "카드에 이상이 있습니다(%s)"},
    {'2', -103, "종이가 걸렸습니다(%s)"},
    {'1', -108, "제어명령에 이상이 있습니다(%s)"},
};

int32_t FailStatus(const StatusRow* row, int status, char* msg) {
  // Only the low byte of status is shown.
  const uint8_t byte = static_cast<uint8_t>(status);
  char shown[kShownByteSize];
  ShowBytes(&byte, 1, shown, sizeof shown);
  if (row == nullptr) return Fail(msg, -1, "리더 오류입니다(%s)", shown);
  return Fail(msg, row->code, row->text, shown);
}

}  // namespace varnel
