/*
 * Host end of a serial line for the tests. The device is opened read-write and put in raw mode,
 * and Send writes a whole string in one call. Receive and ReceiveThrough gather bytes until a
 * count, an end byte or a quiet spell is reached, and HungUp tells a closed line from an idle one.
 */
#include "host_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace tallyo::testing {

HostLine::HostLine(const std::string& device) {
  // O_NOCTTY keeps the device from becoming the test's controlling terminal.
  fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot open " + device);
  termios settings;
  ::tcgetattr(fd_, &settings);
  ::cfmakeraw(&settings);
  ::tcsetattr(fd_, TCSANOW, &settings);
}

HostLine::~HostLine() {
  ::close(fd_);
}

void HostLine::Send(const std::string& bytes) {
  if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("write to the reader failed");
}

std::string HostLine::Receive(size_t count, int quiet_ms) {
  std::string bytes;
  // Each poll waits up to quiet_ms, so a steady stream of bytes can take longer than quiet_ms
  // overall.
  while (bytes.size() < count) {
    pollfd line{fd_, POLLIN, 0};
    if (::poll(&line, 1, quiet_ms) <= 0 || !(line.revents & POLLIN)) break;
    char buffer[4096];
    size_t want = std::min(sizeof buffer, count - bytes.size());
    ssize_t got = ::read(fd_, buffer, want);
    if (got <= 0) break;
    bytes.append(buffer, got);
  }
  return bytes;
}

std::string HostLine::ReceiveThrough(char end, int quiet_ms) {
  std::string bytes;
  while (bytes.empty() || bytes.back() != end) {
    std::string next = Receive(1, quiet_ms);
    if (next.empty()) break;
    bytes += next;
  }
  return bytes;
}

bool HostLine::HungUp() {
  pollfd line{fd_, POLLIN, 0};
  if (::poll(&line, 1, 1000) <= 0) return false;
  if (line.revents & (POLLHUP | POLLERR)) return true;
  char byte;
  // A readable line that yields no byte counts as closed; a byte read here is used up.
  return ::read(fd_, &byte, 1) <= 0;
}

}  // namespace tallyo::testing
