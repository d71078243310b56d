// A simulated OMR reader on a real pseudo-terminal, for tests that drive the
// serial line: runs the reader-sim program (tools/reader_sim) for the life of
// the object and points the port COM<com> at it through VARNEL_COM<com>.
//
//   std::vector<Sheet> sheets(1);
//   sheets[0].columns = 35;
//   sheets[0].Mark(1, 3);                            // column 1, line 3
//   sheets[0].faults.push_back({FaultKind::kSilence, "", 4});  // reply stops after 4 bytes
//   ReaderSimulator reader(/*reader_type=*/1, sheets);   // COM1 -> the pty
//   OmrOpen(kCallerId, 1, reader.port_code(), 0, 0, 1, 0);
//   ...
//   const std::string sent = "?\r\x10" "C\r4\r";
//   EXPECT_EQ(reader.ReceivedBytes(sent.size()), sent);
//
// The reader takes one sheet off its stack for every exchange the host
// starts and reports "no paper" once the stack is empty. A failure to start
// throws std::runtime_error (the test then fails with its text).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tools/sheet_file/sheet_file.h"

namespace tallyo::testing {

class ReaderSimulator {
 public:
  // `com` 1..9 is the port name COMn (OmrOpen's port code is com - 1);
  // `baud` > 0 paces replies at that line speed, 0 sends them at once.
  ReaderSimulator(int reader_type, const std::vector<Sheet>& sheets, int com = 1, int baud = 0);
  // Stops the program, restores VARNEL_COM<com> and removes its files.
  ~ReaderSimulator();
  ReaderSimulator(const ReaderSimulator&) = delete;
  ReaderSimulator& operator=(const ReaderSimulator&) = delete;

  // The slave device, e.g. /dev/pts/4; VARNEL_COM<com> names it.
  const std::string& device() const { return device_; }
  int port_code() const { return com_ - 1; }

  // Every byte received from the host since the start or the last
  // ClearReceivedBytes, in order. The simulator logs bytes as it reads them,
  // a moment after the host wrote them: this waits up to `wait_ms` until at
  // least `at_least` bytes are there, and then until no more arrive for a
  // short while. Pass the size of the bytes you expect.
  std::string ReceivedBytes(size_t at_least = 0, int wait_ms = 2000) const;
  void ClearReceivedBytes();

  // Replaces the stack of sheets (the reader forgets the sheet in hand).
  void Load(const std::vector<Sheet>& sheets);

  // Points VARNEL_COM<com> at a name of its own that stays with the reader
  // when it is unplugged and plugged in again, as /dev/ttyUSB0 does for a
  // replugged adapter (the device itself is a new pseudo-terminal then).
  void UseStablePortName();
  const std::string& stable_port_name() const { return link_; }
  // Takes the device and its name away, as a pulled cable; a sheet with an
  // "unplug" fault does the same on its own. The stack stays.
  void Unplug();
  // Brings the reader back under the same name with the rest of the stack.
  void Plug();

  // False once the program has ended, e.g. after a "close" fault closed the
  // device; waits up to `wait_ms` for that.
  bool IsRunning(int wait_ms = 0);

 private:
  [[noreturn]] void Fail(const std::string& why);
  void Stop();
  // Writes the sheet file; an error text when that fails.
  std::string WriteStack(const std::vector<Sheet>& sheets) const;
  std::string ReadLine(int timeout_ms);
  // Sends a control command and returns the first answer line that starts
  // with `answer` or "error"; "unplugged" notices of faults are passed over.
  std::string Control(const std::string& command, const std::string& answer);
  std::string ReadLog() const;

  int com_;
  std::string folder_;
  std::string device_;
  std::string link_;
  pid_t pid_ = -1;
  int to_program_ = -1;
  int from_program_ = -1;
  std::string output_;  // unread standard output of the program
  size_t log_start_ = 0;
  bool variable_set_ = false;
  bool had_variable_ = false;
  std::string saved_variable_;
};

}  // namespace tallyo::testing
