// OmrOpen, OmrClose, OmrSensor, OmrCheckTiming, OmrRead and OmrReject: the
// connection to the reader and the dispatch of a read to its protocol family.
#include "connection.h"

#include <cstdio>
#include <cstring>

#include "error_box.h"
#include "protocol_steps.h"
#include "read_routines.h"
#include "varnel.h"
#include "wait_handler.h"

namespace varnel {

// Function-local static: the single connection is built on first use and shared by every entry
// point and read routine, so calls must not overlap.
Connection& Conn() {
  static Connection connection;
  return connection;
}

void SetCell(int column, int line) {
  if (column < 1 || column > kColumns || line < 1 || line > kLines) return;
  Conn().cells[column - 1][line - 1] = 1;
}

namespace {

constexpr int kReaderTypes = 12;

// Per-byte wait used by ReadByte: types 0 and 1 get 3000 ms, type 9 gets 9000 ms, every other type
// 7000 ms.
int ByteTimeoutMs(int reader_type) {
  if (reader_type == 0 || reader_type == 1) return 3000;
  if (reader_type == 9) return 9000;
  return 7000;
}

// Appends only for a value outside 0..last, at the current end of text with the room left, so
// several bad arguments collect into one message.
void AppendIfOutside(char* text, size_t size, const char* format, int value, int last) {
  if (value >= 0 && value <= last) return;
  size_t used = std::strlen(text);
  std::snprintf(text + used, size - used, format, value);
}

// Types 2, 6, 7, 8, 10 and 11 all fall to ReadLineList, which, like ReadEscBlock, also receives
// the type.
int32_t RunReadRoutine(int column_count, char* msg) {
  const int type = Conn().reader_type;
  switch (type) {
    case 0:
      return ReadEnq12(column_count, msg);
    case 1:
      return ReadHex12(column_count, msg);
    case 3:
      return ReadEnq48(column_count, msg);
    case 4:
      return ReadLevelRuns(column_count, msg);
    case 5:
    case 9:
      return ReadEscBlock(type, column_count, msg);
    default:
      return ReadLineList(type, column_count, msg);
  }
}

// The program's wait handler runs inside OmrRead: a call that would open,
// close or read the port there is refused with an error box.
bool RefusedInsideWait(const char* function) {
  if (!InsideWaitHandler()) return false;
  char title[64];
  std::snprintf(title, sizeof title, "%s 호출오류", function);
  ShowErrorBox(title,
               "리더를 기다리는 중에는 부를 수 없습니다\n\n작업을 종료하시고 위 내용을 메모하여 "
               "연락주시기 바랍니다");
  return true;
}

}  // namespace
}  // namespace varnel

using varnel::Conn;

extern "C" {

int32_t OmrOpen(int32_t caller_id, int32_t reader_type, int32_t port, int32_t baud, int32_t parity,
                int32_t data_bits, int32_t stop_bits) {
  if (varnel::RefusedInsideWait("OmrOpen")) return -1;
  OmrClose();
  varnel::Connection& connection = Conn();
  // The open flag and the defaults are reset before the caller check, so a rejected call still
  // leaves the connection closed with sensitivity 5 and timing check on.
  connection.open = false;
  connection.sensitivity = 5;
  connection.timing_check = 1;
  // A wrong caller id fails silently, with no error box.
  if (caller_id != VARNEL_CALLER_ID) return -1;

  char text[512] = "";
  varnel::AppendIfOutside(text, sizeof text, "reader(%d) ", reader_type, varnel::kReaderTypes - 1);
  // The arguments are indexes, not raw settings: port 0..8, baud 0..3, parity 0..2, data and stop
  // bits 0..1.
  varnel::AppendIfOutside(text, sizeof text, "port(%d) ", port, 8);
  varnel::AppendIfOutside(text, sizeof text, "baud(%d) ", baud, 3);
  varnel::AppendIfOutside(text, sizeof text, "parity(%d) ", parity, 2);
  varnel::AppendIfOutside(text, sizeof text, "data_bit(%d) ", data_bits, 1);
  varnel::AppendIfOutside(text, sizeof text, "stop_bit(%d) ", stop_bits, 1);
  if (text[0] != '\0') {
    std::strncat(text, "\n\n작업을 종료하시고 위 내용을 메모하여 연락주시기 바랍니다",
                 sizeof text - std::strlen(text) - 1);
    varnel::ShowErrorBox("OmrOpen 호출오류", text);
    return -1;
  }

  if (!connection.port.Open(port)) {
    // The port is 0-based, so the message shows port 0 as COM1.
    std::snprintf(text, sizeof text,
                  "지정한 통신포트(COM%d)를 열 수 없습니다\n\n작업을 종료하시고 통신포트가 "
                  "사용가능한지 확인바랍니다(모뎀,..)",
                  port + 1);
    varnel::ShowErrorBox("OmrOpen 오류", text);
    return -1;
  }
  connection.port.SetLineFormat(baud, parity, data_bits, stop_bits);
  // open is set only after the port has opened, so OmrRead refuses until an open fully succeeds.
  connection.open = true;
  connection.reader_type = reader_type;
  connection.byte_timeout_ms = varnel::ByteTimeoutMs(reader_type);
  return 0;
}

int32_t OmrClose(void) {
  if (varnel::RefusedInsideWait("OmrClose")) return 0;
  varnel::Connection& connection = Conn();
  // Closing an already closed connection is a no-op that returns 0.
  if (!connection.open) return 0;
  connection.open = false;
  connection.port.Close();
  return 0;
}

int32_t OmrSensor(int32_t level) {
  // Stored unchecked and used from the next read; OmrCheckTiming does the same for timing_check.
  Conn().sensitivity = level;
  return 0;
}

int32_t OmrCheckTiming(int32_t flag) {
  Conn().timing_check = flag;
  return 0;
}

int32_t OmrRead(int32_t column_count, char* message) {
  // A caller without a buffer still gets a defined call.
  char scratch[varnel::kMessageSize];
  char* msg = message != nullptr ? message : scratch;
  // Cleared first, so each early failure that shows an error box leaves an empty message.
  msg[0] = '\0';
  if (varnel::RefusedInsideWait("OmrRead")) return -1;
  varnel::Connection& connection = Conn();
  connection.wait_stopped = false;
  // The previous sheet's marks are wiped before any check, so a failed read leaves no marks
  // behind.
  std::memset(connection.cells, 0, sizeof connection.cells);

  if (!connection.open) {
    varnel::ShowErrorBox("OmrRead 오류",
                         "통신포트가 올바르게 열리지 않았습니다\n\n작업을 종료하십시오");
    return -1;
  }
  if (column_count < 1 || column_count > varnel::kColumns) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "column(%d) : 타이밍마크 전체갯수 오류\n\n작업을 종료하시고 카드설정을 "
                  "확인바랍니다",
                  column_count);
    varnel::ShowErrorBox("OmrRead 오류", text);
    return -1;
  }
  // A reader that went away may be back (a replugged cable): its port is
  // opened again with the same settings, and the loss reported only while
  // that fails.
  if (connection.port.IsGone() && !connection.port.Reopen()) return varnel::FailNoByte(msg);
  // The routine's result passes through DropRunOnBytes, which drains bytes still arriving after
  // the reply and can turn a successful read into -1.
  return varnel::DropRunOnBytes(varnel::RunReadRoutine(column_count, msg), column_count, msg);
}

int32_t OmrReject(int32_t) {
  return 0;
}

}  // extern "C"
