// The one process-wide reader connection and its buffers.
#pragma once

#include <cstdint>

#include "serial_port.h"

namespace varnel {

constexpr int kColumns = 140;
constexpr int kLines = 48;
constexpr int kReceiveBufferSize = 7000;
constexpr int kMessageSize = 256;  // the caller's message buffer of OmrRead

struct Connection {
  bool open = false;
  int reader_type = 0;
  int sensitivity = 0;   // darkness threshold of reader type 4
  int timing_check = 0;  // non-zero: reject sheets with another timing-mark count
  int byte_timeout_ms = 7000;
  bool wait_stopped = false;  // the program stopped this read's wait for the reader
  SerialPort port;
  // Marks of the last sheet: cells[column - 1][line - 1], 1 = marked.
  uint8_t cells[kColumns][kLines] = {};
  // Raw reply of the last read; one byte more for the 0 after a full reply.
  uint8_t receive[kReceiveBufferSize + 1] = {};
};

Connection& Conn();

// Marks cell (column, line), both 1-based; cells outside the buffer are dropped.
void SetCell(int column, int line);

}  // namespace varnel
