#include "protocol_steps.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "connection.h"
#include "varnel.h"

namespace varnel {
namespace {

// A reply that overflows is read on to its end, but not for ever: a line that
// streams garbage is cut off after this many bytes and the rest purged.
constexpr int kMostBytesDropped = 65536;

// Once bytes are found running on past a reply, the line must stay quiet
// this long before the rest counts as gone: only a faulty sheet pays for it,
// and nothing of the stream may outlive the next purge.
constexpr int64_t kRunOnQuietUs = 100000;

// Readers that are told how many columns to send: they are the ones that may
// send more than that.
bool IsToldTheColumnCount(int reader_type) {
  switch (reader_type) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 9:
      return false;
    default:
      return true;
  }
}

// Reads to the terminator, keeping at most room bytes. drop_cr drops a CR
// right before the terminator. bytes_after as for ReadTerminated.
int ReadToTerminator(uint8_t* buffer, int room, uint8_t terminator, bool drop_cr, int bytes_after) {
  int kept = 0;
  int dropped = 0;
  bool cr_pending = false;
  auto keep = [&](uint8_t byte) {
    if (kept < room) {
      buffer[kept++] = byte;
    } else {
      ++dropped;
    }
  };
  for (;;) {
    // Until the terminator has come, it and what follows it are still due.
    if (bytes_after >= 0) ExpectReply(bytes_after + 1, 0);
    int byte = ReadByte();
    if (byte == kTimedOut) {
      buffer[kept] = 0;
      return kTimedOut;
    }
    if (byte == terminator) break;
    if (cr_pending) {
      keep(kCr);
      cr_pending = false;
    }
    if (drop_cr && byte == kCr) {
      cr_pending = true;
    } else {
      keep(static_cast<uint8_t>(byte));
    }
    if (dropped > kMostBytesDropped) {
      Conn().port.Purge();
      break;
    }
  }
  buffer[kept] = 0;
  return dropped > 0 ? kTooLong : kept;
}

}  // namespace

void StartExchange(int clear_bytes) {
  std::memset(Conn().receive, 0, static_cast<size_t>(clear_bytes));
  SerialPort& port = Conn().port;
  port.BeginExchange();
  // Bytes of an earlier reply that are still arriving would outlive the
  // purge and pass for this one's.
  port.DropUntilQuiet(0, kRunOnQuietUs, Conn().byte_timeout_ms);
  port.Purge();
}

void Send(std::string_view bytes) {
  Conn().port.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void Send(std::initializer_list<uint8_t> bytes) {
  Conn().port.Write(bytes.begin(), bytes.size());
}

int ReadByte() {
  Connection& connection = Conn();
  // A stopped wait gives up the whole read: no byte is waited for again.
  if (connection.wait_stopped) return kTimedOut;
  uint8_t byte = 0;
  switch (connection.port.ReadByte(connection.byte_timeout_ms, &byte)) {
    case SerialPort::Wait::kByte:
      return byte;
    case SerialPort::Wait::kStopped:
      connection.wait_stopped = true;
      return kTimedOut;
    default:
      return kTimedOut;
  }
}

void ExpectReply(int at_least, int likely) {
  Conn().port.ExpectReply(static_cast<size_t>(at_least),
                          likely > 0 ? static_cast<size_t>(likely) : SerialPort::kUnknownLength);
}

int SendCommand(uint8_t prefix, const char* text, uint8_t suffix) {
  std::string command;
  if (prefix != 0) command += static_cast<char>(prefix);
  command += text;
  if (suffix != 0) command += static_cast<char>(suffix);
  Send(command);
  int answer = ReadByte();
  if (answer == kTimedOut) return -1;
  return answer == kCr ? 0 : -2;
}

int ReadUntil(uint8_t* buffer, int limit, uint8_t terminator) {
  int kept = 0;
  while (kept < limit) {
    int byte = ReadByte();
    if (byte == kTimedOut) {
      buffer[kept] = 0;
      return kTimedOut;
    }
    if (byte == terminator) break;
    buffer[kept++] = static_cast<uint8_t>(byte);
  }
  buffer[kept] = 0;
  return kept;
}

int ReadTerminated(uint8_t* buffer, int room, uint8_t terminator, int bytes_after) {
  return ReadToTerminator(buffer, room, terminator, false, bytes_after);
}

int ReadLfLine(uint8_t* buffer, int room) {
  return ReadToTerminator(buffer, room, kLf, true, -1);
}

int HexLevel(int character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return 0;
}

const char* ShowBytes(const uint8_t* bytes, int count, char* out, size_t size) {
  size_t used = 0;
  for (int i = 0; i < count; ++i) {
    const uint8_t byte = bytes[i];
    const bool printable = byte >= 0x20 && byte <= 0x7E;
    const size_t width = printable ? 1 : kShownByteWidth;
    if (used + width >= size) break;
    if (printable) {
      out[used] = static_cast<char>(byte);
    } else {
      std::snprintf(out + used, size - used, "<0x%02X>", byte);
    }
    used += width;
  }
  out[used] = '\0';
  return out;
}

int32_t DropRunOnBytes(int32_t result, int column_count, char* msg) {
  SerialPort& port = Conn().port;
  // A silent or vanished reader has nothing more to send, and a stopped read
  // waits for nothing more.
  if (result == -101 || port.lost() || Conn().wait_stopped) return result;
  // A reader told the count may go on past it at once; any other only looks
  // at what has come already.
  const int64_t first_look_us =
      IsToldTheColumnCount(Conn().reader_type) ? port.ReplyEndQuietUs() : 0;
  if (port.DropUntilQuiet(first_look_us, kRunOnQuietUs, Conn().byte_timeout_ms) == 0) {
    return result;
  }
  if (result < 0) return result;  // failed already, with a text of its own
  std::memset(Conn().cells, 0, sizeof Conn().cells);
  return Fail(msg, -1,
              "읽기 실패 - 리더가 요청(%d칼럼)보다 많은 자료를 보냈습니다\n\n카드설정의 '카드 "
              "전체 칼럼수'가 카드의 타이밍마크 수와 같은지 확인하세요",
              column_count);
}

int32_t Fail(char* msg, int32_t code, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(msg, kMessageSize, format, arguments);
  va_end(arguments);
  return code;
}

int32_t FailNoByte(char* msg) {
  if (Conn().wait_stopped)
    return Fail(msg, VARNEL_READ_STOPPED, "리더를 기다리다 읽기를 멈추었습니다");
  if (Conn().port.lost()) {
    return Fail(msg, -1,
                "리더와의 연결이 끊어졌습니다. 통신케이블(USB 변환기)과 리더 전원을 "
                "확인하세요");
  }
  return Fail(msg, -101, "리더에서 문자읽기 오류입니다");
}

int32_t FailTooLong(char* msg) {
  return Fail(msg, -1, "읽기 실패 - 리더의 응답이 너무 깁니다. 리더 종류와 통신 설정을 확인하세요");
}

int32_t FailTimingCount(char* msg, int requested, int received) {
  return Fail(msg, -1, "읽기 실패 - 타이밍마크 갯수 다름 (요청=%d개, 수신=%d개)", requested,
              received);
}

}  // namespace varnel
