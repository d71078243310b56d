// Reader type 3, 48-line sheets in a fixed block of 70 columns.
//
// Wire format: we send ENQ; the reader answers with bytes up to a CR. A
// one-byte reply is a status ("S" no paper). Otherwise the reply is two
// halves of 280 bytes: four bytes per column for lines 1..24 of columns
// 1..70, then four bytes per column for lines 25..48. Each byte carries six
// lines in its low bits (bit 0 first). Missing bytes read as no marks.
#include "connection.h"
#include "protocol_steps.h"
#include "read_routines.h"

namespace varnel {
namespace {

constexpr int kBlockColumns = 70;
constexpr int kHalfBytes = 4 * kBlockColumns;

}  // namespace

int32_t ReadEnq48(int /*column_count*/, char* msg) {
  uint8_t* reply = Conn().receive;
  StartExchange(1120);
  Send({kEnq});
  ExpectReply(2, 2 * kHalfBytes + 1);  // a status and its CR at least
  const int k = ReadTerminated(reply, kReceiveBufferSize, kCr);
  if (k == kTimedOut) return FailNoByte(msg);
  if (k == kTooLong) return FailTooLong(msg);
  if (k == 1) {
    char shown[kShownByteSize];
    ShowBytes(reply, 1, shown, sizeof shown);
    if (reply[0] == 'S') return Fail(msg, -102, "용지가 없습니다(%s)", shown);
    return Fail(msg, -1, "리더 오류입니다(%s)", shown);
  }
  // The buffer was cleared up to both halves, so bytes not received are 0.
  for (int c = 1; c <= kBlockColumns; ++c) {
    for (int g = 0; g < 4; ++g) {
      const uint8_t upper = reply[4 * (c - 1) + g];
      const uint8_t lower = reply[kHalfBytes + 4 * (c - 1) + g];
      for (int b = 0; b < 6; ++b) {
        if (upper & (1 << b)) SetCell(c, 6 * g + b + 1);
        if (lower & (1 << b)) SetCell(c, 24 + 6 * g + b + 1);
      }
    }
  }
  return k;
}

}  // namespace varnel
