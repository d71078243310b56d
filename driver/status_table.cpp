#include "status_table.h"

#include "protocol_steps.h"

namespace varnel {

const StatusRow kDigitStatuses[5] = {
    {'5', -102, "용지가 없습니다(%c)"},
    {'4', -104, "타이밍마크에 이상이 있습니다(%c)"},
    {'3', -107, "카드에 이상이 있습니다(%c)"},
    {'2', -103, "종이가 걸렸습니다(%c)"},
    {'1', -108, "제어명령에 이상이 있습니다(%c)"},
};

int32_t FailStatus(const StatusRow* row, int status, char* msg) {
  if (row == nullptr) return Fail(msg, -1, "리더 오류입니다(%c)", status);
  return Fail(msg, row->code, row->text, status);
}

}  // namespace varnel
