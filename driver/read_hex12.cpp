// Reader type 1, 12-line cards in blocks of ten columns.
//
// Wire format: we send '?' CR and the reader answers one status character
// ('0' ready). Then we send DLE 'C' CR, the number of ten-column blocks in
// decimal, CR; the reader feeds the sheet and sends exactly 30 bytes per
// block with no terminator: three hexadecimal digits per column, whose 12
// bits give lines 1..12 from the most significant bit down.
#include <cstdio>

#include "connection.h"
#include "protocol_steps.h"
#include "read_routines.h"
#include "status_table.h"

namespace varnel {
namespace {

int HexDigit(uint8_t character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  return -1;
}

// The column's three characters as a number, up to the first non-digit.
int ColumnBits(const uint8_t* text) {
  int value = 0;
  for (int i = 0; i < 3; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

int32_t ReadHex12(int column_count, char* msg) {
  uint8_t* reply = Conn().receive;
  const int blocks = (column_count + 9) / 10;
  StartExchange(420);
  Send({'?', kCr});
  const int status = ReadByte();
  if (status == kTimedOut) return FailNoByte(msg);
  if (status != '0') {
    return FailStatus(FindStatus(kDigitStatuses, status), status, msg);
  }

  char command[24];
  const int length = std::snprintf(command, sizeof command, "%cC%c%d%c", kDle, kCr, blocks, kCr);
  Send(std::string_view(command, static_cast<size_t>(length)));
  ExpectReply(30 * blocks, 30 * blocks);
  for (int i = 0; i < 30 * blocks; ++i) {
    const int byte = ReadByte();
    if (byte == kTimedOut) return FailNoByte(msg);
    reply[i] = static_cast<uint8_t>(byte);
  }
  for (int c = 1; c <= 10 * blocks; ++c) {
    const int bits = ColumnBits(reply + 3 * (c - 1));
    for (int b = 0; b < 12; ++b) {
      if (bits & (1 << b)) SetCell(c, 12 - b);
    }
  }
  return 0;
}

}  // namespace varnel
