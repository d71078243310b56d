// Reader types 5 and 9, 48-line sheets driven by escape commands.
//
// Wire format: every command is ESC, a word, CR and is acknowledged by one
// CR. ESC "QSTS" CR asks for the status: up to 11 bytes ended by CR, whose
// first byte is '0' when the reader is well and whose eighth byte holds flags
// (0x01 paper present, 0x02 hopper raised, 0x10 two sheets, 0x40 jam). Type 9
// raises its hopper with ESC "HOPR L" CR (and lowers it with "HOPR U" when it
// is out of paper). ESC "READ" CR feeds the sheet; the reply is eight bytes
// per column, ended by CR, each byte carrying six lines in its low bits
// (bit 0 first), 48 lines per column.
#include <algorithm>
#include <cstring>

#include "connection.h"
#include "protocol_steps.h"
#include "read_routines.h"

namespace varnel {
namespace {

constexpr int kBytesPerColumn = 8;
constexpr int kLargestReply = kBytesPerColumn * kColumns;  // 1120
constexpr int kStatusLimit = 11;
constexpr int kFlagsByte = 8;  // 1-based position of the flag byte

// Query results besides a byte count.
constexpr int kTimeout = -1;
constexpr int kNotAcknowledged = -2;
constexpr int kNoPaper = -3;
constexpr int kTwoSheets = -4;
constexpr int kJam = -5;
constexpr int kReaderState = -6;
constexpr int kBadCommand = -7;
constexpr int kShortStatus = -8;  // fewer bytes than the flag byte needs

// Asks for the status and, when the reader is ready, feeds one sheet into
// the receive buffer. Result: data bytes received, or one of the codes above.
int QueryAndRead(int reader_type, int column_count, uint8_t* status) {
  Conn().port.Purge();
  int result = SendCommand(kEsc, "QSTS", kCr);
  if (result != 0) return result;
  result = ReadUntil(status, kStatusLimit, kCr);
  if (result < 1) return result;
  if (result < kFlagsByte) return kShortStatus;
  const uint8_t flags = status[kFlagsByte - 1];
  if (!(flags & 0x01)) return kNoPaper;
  if (flags & 0x10) return kTwoSheets;
  if (flags & 0x40) return kJam;
  if (status[0] != '0') return status[0] == '1' ? kReaderState : kBadCommand;
  if (reader_type == 9 && !(flags & 0x02)) {
    result = SendCommand(kEsc, "HOPR L", kCr);
    if (result != 0) return result;
  }
  Conn().port.Purge();
  result = SendCommand(kEsc, "READ", kCr);
  if (result != 0) return result;
  // The CR at least; the columns asked for and the CR most likely.
  ExpectReply(1, kBytesPerColumn * std::min(column_count, kColumns) + 1);
  // The reply is read to its CR, so that nothing of it is left to pass for
  // bytes sent beyond it; the columns beyond 140 are dropped.
  result = ReadTerminated(Conn().receive, kLargestReply, kCr);
  return result == kTooLong ? kLargestReply : result;
}

int32_t FailQuery(int result, int reader_type, const uint8_t* status, char* msg) {
  switch (result) {
    case kTimeout:
      return FailNoByte(msg);
    case kNotAcknowledged:
      return Fail(msg, -109, "리더에서 응답이 없습니다");
    case kNoPaper:
      if (reader_type == 9) SendCommand(kEsc, "HOPR U", kCr);
      return Fail(msg, -102, "용지가 없습니다");
    case kTwoSheets:
      return Fail(msg, -110, "용지가 두장 걸렸습니다");
    case kJam:
      return Fail(msg, -103, "용지가 걸렸습니다");
    case kReaderState:
      return Fail(msg, -111, "리더상태에 오류가 있습니다");
    case kBadCommand:
      return Fail(msg, -108, "제어명령에 이상이 있습니다");
    default: {
      char shown[kStatusLimit * kShownByteWidth + 1];
      const size_t length = strnlen(reinterpret_cast<const char*>(status), kStatusLimit);
      ShowBytes(status, static_cast<int>(length), shown, sizeof shown);
      return Fail(msg, -1, "리더 오류입니다(%s)", shown);
    }
  }
}

}  // namespace

int32_t ReadEscBlock(int reader_type, int column_count, char* msg) {
  const uint8_t* reply = Conn().receive;
  uint8_t status[kStatusLimit + 1] = {};
  StartExchange(kLargestReply);
  const int k = QueryAndRead(reader_type, column_count, status);
  if (k < 0) return FailQuery(k, reader_type, status, msg);

  if (Conn().timing_check != 0 && k != kBytesPerColumn * column_count) {
    return FailTimingCount(msg, column_count, k / kBytesPerColumn);
  }
  for (int c = 1; c <= k / kBytesPerColumn; ++c) {
    for (int g = 0; g < kBytesPerColumn; ++g) {
      const uint8_t bits = reply[kBytesPerColumn * (c - 1) + g];
      for (int b = 0; b < 6; ++b) {
        if (bits & (1 << b)) SetCell(c, 6 * g + b + 1);
      }
    }
  }
  return k;
}

}  // namespace varnel
