// Reader types 2, 6, 7, 8, 10 and 11: one text line per column.
//
// Wire format: we send '?' CR; types 8 and 10 first answer one byte we
// ignore, then every type answers one status character ('0' ready). Types 7
// and 10 explain a fault further when asked with '?' 'F' CR (one byte back,
// which we ignore). When ready we send DLE "E001nnn" CR with the column count
// in three digits; the reader feeds the sheet and sends one line per column,
// each ended by CR, that lists the marked lines as characters: 'A' is line 1
// for type 2 (24 lines), '0' is line 1 for the others (48 lines, '_' = 48).
// Types 8 and 11 are then sent DC3 "R04" CR, with no answer.
#include <cstdio>

#include "connection.h"
#include "protocol_steps.h"
#include "read_routines.h"
#include "status_table.h"

namespace varnel {
namespace {

// Room per column in the receive buffer: 48 line characters, one spare, and
// the 0 after them; 140 columns fill the buffer exactly.
constexpr int kColumnRoom = kReceiveBufferSize / kColumns;
constexpr int kColumnText = kColumnRoom - 1;
constexpr int kLineCharacters = 48;

// Faults only types 8 and 11 report.
const StatusRow kWideStatuses[] = {
    {'6', -110, "종이가 두장 걸렸습니다(%s)"},         {'7', -116, "REJECTER쪽에 종이걸림(%s)"},
    {'8', -115, "REJECTER쪽의 HARD에러(%s)"},          {'9', -114, "COVER가 열렸습니다(%s)"},
    {':', -112, "종이전송에 이상있음/SKEW(%s)"},       {';', -106, "해독 UNIT부의 HARD에러(%s)"},
    {'<', -106, "해독 센서의 농도LEVEL 조정불량(%s)"},
};

// Types 7 and 10, which have statuses of their own.
const StatusRow kLetterStatuses[] = {
    {'B', -102, "용지가 없습니다(%s)"},
    {'@', -104, "타이밍마크에 이상이 있습니다(%s)"},
    {'4', -112, "용지 전송오류/SKEW (%s)"},
    {'C', -113, "Hopper Set 불량 (%s)"},
    {'D', -114, "Cover Open (%s)"},
    {'Q', -111, "리더상태에 오류가 있습니다(%s)"},
    {'1', -103, "종이가 걸렸습니다(%s)"},
    {'2', -103, "종이가 걸렸습니다(%s)"},
    {'3', -103, "종이가 걸렸습니다(%s)"},
    {'A', -103, "종이가 걸렸습니다(%s)"},
    {'P', -108, "제어명령에 이상이 있습니다(%s)"},
};

int32_t FailReaderStatus(int reader_type, int status, char* msg) {
  if (reader_type == 7 || reader_type == 10) {
    Send({'?', 'F', kCr});
    if (ReadByte() == kTimedOut) return FailNoByte(msg);  // its value changes nothing
    if (status >= 'p' && status <= 'w')
      return Fail(msg, -111, "리더상태에 오류가 있습니다(%c)", status);
    return FailStatus(FindStatus(kLetterStatuses, status), status, msg);
  }
  if (reader_type == 8 || reader_type == 11) {
    if (const StatusRow* entry = FindStatus(kWideStatuses, status))
      return FailStatus(entry, status, msg);
  }
  return FailStatus(FindStatus(kDigitStatuses, status), status, msg);
}

}  // namespace

int32_t ReadLineList(int reader_type, int column_count, char* msg) {
  uint8_t* lines = Conn().receive;
  StartExchange(kReceiveBufferSize);
  Send({'?', kCr});
  if (reader_type == 8 || reader_type == 10) {
    if (ReadByte() == kTimedOut) return FailNoByte(msg);
  }
  const int status = ReadByte();
  if (status == kTimedOut) return FailNoByte(msg);
  if (status != '0') return FailReaderStatus(reader_type, status, msg);

  char command[16];
  const int length =
      std::snprintf(command, sizeof command, "%cE001%03d%c", kDle, column_count, kCr);
  Send(std::string_view(command, static_cast<size_t>(length)));
  int lengths[kColumns] = {};
  int overlong_column = 0;
  for (int c = 1; c <= column_count; ++c) {
    // Every column after this one still sends its CR at least.
    lengths[c - 1] =
        ReadTerminated(lines + kColumnRoom * (c - 1), kColumnText, kCr, column_count - c);
    if (lengths[c - 1] == kTimedOut) return FailNoByte(msg);
    if (lengths[c - 1] == kTooLong && overlong_column == 0) overlong_column = c;
  }
  if (overlong_column == 0) {
    const int base = reader_type == 2 ? 'A' : '0';
    for (int c = 1; c <= column_count; ++c) {
      const uint8_t* text = lines + kColumnRoom * (c - 1);
      for (int i = 0; i < kLineCharacters && i < lengths[c - 1]; ++i) {
        const int index = text[i] - base;
        if (index >= 0 && index < kLines) SetCell(c, index + 1);
      }
    }
  }
  // The reader sent every column, so it gets its closing command even when
  // we refuse the sheet.
  if (reader_type == 8 || reader_type == 11) {
    Send({kDc3, 'R', '0', '4', kCr});
  }
  if (overlong_column != 0) {
    return Fail(msg, -1,
                "읽기 실패 - %d번째 칼럼의 자료가 너무 깁니다. 리더 종류 설정을 확인하세요",
                overlong_column);
  }
  return 0;
}

}  // namespace varnel
