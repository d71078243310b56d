// Reader type 4, 48-line sheets as darkness levels with run-length compression.
//
// Wire format: we send DC2 'r' DC1; the reader feeds the sheet and answers one
// line ended by LF (a CR before it is dropped). An empty line means no paper.
// The line starts with 'a' or 'b'; every 'a' starts the next column, and each
// other character is the darkness level ('0'..'F') of the next of the
// column's 48 positions. NAK, length byte (low six bits), level character is
// a run of that many positions of one level. A position is marked when its
// level reaches the sensitivity; only positions 1..47 can be marked.
#include "connection.h"
#include "protocol_steps.h"
#include "read_routines.h"

namespace varnel {
namespace {

constexpr int kPositions = 48;
constexpr int kMarkablePositions = 47;

}  // namespace

int32_t ReadLevelRuns(int column_count, char* msg) {
  const uint8_t* line = Conn().receive;
  StartExchange(kReceiveBufferSize);
  Send({kDc2, 'r', kDc1});
  const int k = ReadLfLine(Conn().receive, kReceiveBufferSize);
  if (k == kTimedOut) return FailNoByte(msg);
  if (k == kTooLong) return FailTooLong(msg);
  if (k == 0) return Fail(msg, -102, "용지가 없습니다. 리더 확인");
  if (line[0] != 'a' && line[0] != 'b') {
    return Fail(msg, -1, "읽기 실패 - 용지가 걸렸다면 제거 후 가지런히 넣고 다시 읽으세요");
  }

  const int sensitivity = Conn().sensitivity;
  int column = 0;
  int position = 0;
  int total = 0;
  for (int i = 0; i < k;) {
    const uint8_t character = line[i];
    if (character == 'a') {
      ++column;
      position = 0;
      ++i;
      continue;
    }
    if (column == 0) {
      ++i;
      continue;
    }
    int run = 1;
    uint8_t level = character;
    if (character == kNak) {
      // A run cut off by the end of the line has its missing bytes read as 0.
      run = i + 1 < k ? line[i + 1] & 0x3F : 0;
      level = i + 2 < k ? line[i + 2] : 0;
      i += 3;
    } else {
      ++i;
    }
    const bool marked = HexLevel(level) >= sensitivity;
    for (int element = 0; element < run; ++element) {
      if (position < kMarkablePositions && marked) SetCell(column, position + 1);
      ++position;
      ++total;
    }
  }
  if (total % kPositions != 0) {
    return Fail(msg, -1, "읽기 실패 - 자료 수신을 완료하지 못함, 용지를 바르게 넣고 다시 읽으세요");
  }
  if (Conn().timing_check != 0 && total != kPositions * column_count) {
    return FailTimingCount(msg, column_count, total / kPositions);
  }
  return 0;
}

}  // namespace varnel
