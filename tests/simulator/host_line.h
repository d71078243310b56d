// The host's end of the simulated reader's line: opens the device as a raw
// serial port and trades bytes with a timeout, like a tiny driver would.
#pragma once

#include <string>

namespace tallyo::testing {

class HostLine {
 public:
  explicit HostLine(const std::string& device);
  ~HostLine();
  HostLine(const HostLine&) = delete;
  HostLine& operator=(const HostLine&) = delete;

  void Send(const std::string& bytes);
  // Up to `count` bytes; fewer when none arrives for `quiet_ms`.
  std::string Receive(size_t count, int quiet_ms = 1000);
  // Bytes up to and including `end`; fewer when none arrives for `quiet_ms`.
  std::string ReceiveThrough(char end, int quiet_ms = 1000);
  // True when the line reports a hang-up or error (the device went away).
  bool HungUp();

 private:
  int fd_ = -1;
};

}  // namespace tallyo::testing
