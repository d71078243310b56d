// Reader type 0, 12-line cards.
//
// Wire format: we send ENQ; the reader feeds a sheet and answers with bytes
// up to a CR. A reply of 1 or 3 bytes is a status word ("S" no paper, "FEE",
// "TJA", "SYN", "SEN"). Any other reply is data: two bytes per column, the low
// six bits of the first carrying lines 1..6 and of the second lines 7..12
// (bit 0 first); bits 6 and 7 are padding.
#include <cstring>

#include "connection.h"
#include "protocol_steps.h"
#include "read_routines.h"

namespace varnel {
namespace {

struct StatusWord {
  const char* reply;
  int32_t code;
  const char* text;
};

const StatusWord kStatusWords[] = {
    {"S", -102, "용지가 없습니다(%s)"},
    {"FEE", -103, "용지가 걸렸습니다(%s)"},
    {"TJA", -104, "타이밍 마크에 이상이 있습니다(%s)"},
    {"SYN", -105, "용지방향에 이상이 있습니다(%s)"},
    {"SEN", -106, "센서에 이상이 있습니다(%s)"},
};

int32_t FailStatus(const uint8_t* reply, int length, char* msg) {
  char shown[3 * kShownByteWidth + 1];
  ShowBytes(reply, length, shown, sizeof shown);
  const char* text = reinterpret_cast<const char*>(reply);
  for (const StatusWord& word : kStatusWords) {
    if (std::strcmp(text, word.reply) == 0) return Fail(msg, word.code, word.text, shown);
  }
  return Fail(msg, -1, "리더 오류입니다(%s)", shown);
}

}  // namespace

int32_t ReadEnq12(int column_count, char* msg) {
  uint8_t* reply = Conn().receive;
  StartExchange(280);
  Send({kEnq});
  // A status word and its CR at least; two bytes a column and the CR when
  // the sheet has the columns asked for.
  ExpectReply(2, 2 * column_count + 1);
  const int k = ReadTerminated(reply, kReceiveBufferSize, kCr);
  if (k == kTimedOut) return FailNoByte(msg);
  if (k == kTooLong) return FailTooLong(msg);
  if (k == 1 || k == 3) return FailStatus(reply, k, msg);

  if (Conn().timing_check != 0 && k != 2 * column_count) {
    FailTimingCount(msg, column_count, k / 2);
    if (k < 20) {
      std::strncat(msg, "\n\n판독기 전원 껐다 켜고 START 버튼만 누른 후 다시 읽어보세요",
                   kMessageSize - std::strlen(msg) - 1);
    }
    return -1;
  }
  for (int c = 1; c <= k / 2 && c <= kColumns; ++c) {
    const uint8_t low = reply[2 * c - 2];
    const uint8_t high = reply[2 * c - 1];
    for (int b = 0; b < 6; ++b) {
      if (low & (1 << b)) SetCell(c, b + 1);
      if (high & (1 << b)) SetCell(c, b + 7);
    }
  }
  return k;
}

}  // namespace varnel
