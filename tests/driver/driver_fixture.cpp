/*
 * Test helpers around the driver's C interface. Error boxes land in one file-level vector through
 * a handler that ErrorBoxRecorder installs and removes. A second live recorder would clear the
 * first one's boxes, and its destructor would remove the handler for both. The port is chosen
 * through VARNEL_COM<n> environment variables, which PortName sets for its lifetime. LoadMarks and
 * ReadSheet both run a real OmrOpen, OmrRead, OmrClose cycle, which leaves the decoded sheet in
 * the library's column buffer; MarkedCells then reads that buffer back cell by cell with
 * OmrPosLin.
 */
#include "driver_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include "pty_peer.h"

namespace varnel_test {
namespace {

// Holds copies of the C strings passed to the handler, so the boxes outlive the library's buffers.
std::vector<ErrorBox> recorded_boxes;

void RecordBox(const char* title, const char* text) {
  recorded_boxes.push_back({title, text});
}

}  // namespace

ErrorBoxRecorder::ErrorBoxRecorder() {
  // Clearing first makes every recorder start empty, whatever an earlier one left behind.
  recorded_boxes.clear();
  VarnelSetErrorBoxHandler(RecordBox);
}

ErrorBoxRecorder::~ErrorBoxRecorder() {
  VarnelSetErrorBoxHandler(nullptr);
}

const std::vector<ErrorBox>& ErrorBoxRecorder::boxes() const {
  return recorded_boxes;
}

PortName::PortName(int port_code, const std::string& device)
    : variable_("VARNEL_COM" + std::to_string(port_code + 1)) {
  // Overwrite flag 1 replaces any value left by an earlier PortName for the same code.
  setenv(variable_.c_str(), device.c_str(), 1);
}

PortName::~PortName() {
  unsetenv(variable_.c_str());
}

int32_t OpenReader(int32_t reader_type, int32_t port_code) {
  // Fixed line codes: baud 2 (38400 in the termios test), parity 0, data bits 1, stop bits 0.
  return OmrOpen(VARNEL_CALLER_ID, reader_type, port_code, 2, 0, 1, 0);
}

double NowSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // A monotonic clock, so wall-clock changes cannot distort the timeout checks.
  return now.tv_sec + now.tv_nsec / 1e9;
}

void LoadMarks(const std::vector<std::pair<int, int>>& marks) {
  // Reader type 6 lists the marked lines of each column as characters from '0'.
  std::vector<std::string> columns(140);
  // For example, cell (3, 5) appends '4' to columns[2]. A column outside 1..140 would index past
  // the vector.
  for (const auto& [column, line] : marks) columns[column - 1] += static_cast<char>('0' + line - 1);
  std::string reply;
  // Unmarked columns still contribute a bare CR, so every later column keeps its position.
  for (const std::string& column : columns) reply += column + "\r";

  PtyPeer peer;
  PortName port(0, peer.device());
  ASSERT_EQ(OpenReader(6), 0);
  peer.Serve({{2, "0"}, {9, reply}});
  char message[VARNEL_MESSAGE_SIZE];
  // Asks for all 140 columns so the whole reply is consumed; the message is printed on failure.
  EXPECT_EQ(OmrRead(140, message), 0) << message;
  OmrClose();
  peer.Finish();
}

Cells MarkedCells() {
  Cells cells;
  for (int column = 1; column <= 140; ++column) {
    for (int line = 1; line <= 48; ++line) {
      // OmrPosLin returns 0 for a marked cell; the loop covers the whole 140 by 48 buffer.
      if (OmrPosLin(column, line, 1, 1) == 0) cells.insert({column, line});
    }
  }
  return cells;
}

Cells SheetCells(const tallyo::Sheet& sheet, int columns, int lines) {
  Cells cells;
  for (int column = 1; column <= columns; ++column) {
    for (int line = 1; line <= lines; ++line) {
      if (sheet.IsMarked(column, line)) cells.insert({column, line});
    }
  }
  return cells;
}

tallyo::Sheet PatternSheet(int columns) {
  tallyo::Sheet sheet;
  sheet.columns = columns;
  for (int column = 1; column <= columns; ++column) {
    for (int line = 1; line <= 48; ++line) {
      if ((column * 7 + line * 3) % (column % 5 + 2) == 0) sheet.Mark(column, line);
    }
  }
  // Column 1 is marked on every line, so each line is set in at least one column.
  for (int line = 1; line <= 48; ++line) sheet.Mark(1, line);
  return sheet;
}

tallyo::Sheet FaultSheet(tallyo::FaultKind kind, const std::string& bytes, int number,
                         tallyo::FaultTarget at) {
  tallyo::Sheet sheet = PatternSheet(10);
  sheet.faults.push_back({kind, bytes, number, at});
  return sheet;
}

ReadOutcome ReadSheet(tallyo::testing::ReaderSimulator& reader, int reader_type, int columns,
                      ReadSettings settings) {
  ReadOutcome outcome;
  // Clears the simulator's log so that `sent` holds only this read's bytes.
  reader.ClearReceivedBytes();
  if (OpenReader(reader_type, reader.port_code()) != 0) {
    ADD_FAILURE() << "the simulated reader did not open";
    return outcome;
  }
  // Set after the open, because opening resets the sensitivity to five (see the level test).
  OmrSensor(settings.sensitivity);
  OmrCheckTiming(settings.timing_check);
  char message[VARNEL_MESSAGE_SIZE];
  outcome.result = OmrRead(columns, message);
  outcome.message = message;
  OmrClose();
  // Bytes sent last (a command without an answer) may still be on their way
  // into the reader's log.
  outcome.sent = reader.ReceivedBytes();
  // Polls every 25 ms, 20 times at most (500 ms), and stops as soon as two samples agree, so
  // trailing bytes reach the log before it is returned.
  for (int waited = 0; waited < 500; waited += 25) {
    usleep(25000);
    std::string sent = reader.ReceivedBytes();
    if (sent == outcome.sent) break;
    outcome.sent = sent;
  }
  return outcome;
}

ReadOutcome ReadFirstSheet(int reader_type, const std::vector<tallyo::Sheet>& sheets, int columns,
                           ReadSettings settings) {
  tallyo::testing::ReaderSimulator reader(reader_type, sheets);
  return ReadSheet(reader, reader_type, columns, settings);
}

}  // namespace varnel_test
