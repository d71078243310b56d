/*
 * Opens the master side of a pseudo-terminal, finds the name of its slave device, and writes
 * replies to it at an optional pace. Send keeps a monotonic deadline for each next byte and waits
 * in ppoll under the caller's signal mask. A stop request, a hang-up, a stalled host or, when
 * listening, input from the host can each end a send early.
 */
#include "pseudo_terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace tallyo::sim {
namespace {

constexpr long kNanosPerSecond = 1000000000L;

// A host that reads nothing for this long has stopped listening.
constexpr int kStalledWriteMs = 3000;

// Carries whole seconds out of tv_nsec: 999,000,000 ns plus 2,000,000 gives one more second and
// 1,000,000 ns. It only works when nanos is not negative, as byte_nanos always is.
void AddNanos(timespec& t, long nanos) {
  t.tv_nsec += nanos;
  t.tv_sec += t.tv_nsec / kNanosPerSecond;
  t.tv_nsec %= kNanosPerSecond;
}

}  // namespace

bool PseudoTerminal::Open(std::string& error) {
  fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // The slave cannot be opened until grantpt and unlockpt succeed. Close sets fd_ back to -1, so a
  // failed Open leaves no device behind.
  if (fd_ < 0 || ::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0) {
    error = std::string("cannot open a pseudo-terminal: ") + ::strerror(errno);
    Close();
    return false;
  }
  char name[128];
  if (::ptsname_r(fd_, name, sizeof name) != 0) {
    error = std::string("cannot name the pseudo-terminal: ") + ::strerror(errno);
    Close();
    return false;
  }
  device_ = name;
  // Raw 8-bit line without echo until the host sets its own line format.
  termios settings;
  if (::tcgetattr(fd_, &settings) == 0) {
    ::cfmakeraw(&settings);
    ::tcsetattr(fd_, TCSANOW, &settings);
  }
  return true;
}

void PseudoTerminal::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

PseudoTerminal::SendResult PseudoTerminal::Send(const std::string& bytes, int baud, bool listening,
                                                const volatile sig_atomic_t& stop,
                                                const sigset_t& wait_mask) const {
  timespec next;
  ::clock_gettime(CLOCK_MONOTONIC, &next);
  // Ten bits a byte: at 9600 baud each byte is due 1,041,666 ns after the one before. A value of 0
  // means no pacing.
  long byte_nanos = baud > 0 ? 10L * kNanosPerSecond / baud : 0;
  size_t sent = 0;
  while (sent < bytes.size()) {
    if (stop) return SendResult::kStopped;
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    long early = (next.tv_sec - now.tv_sec) * kNanosPerSecond + (next.tv_nsec - now.tv_nsec);
    bool due = early <= 0;
    // When a byte is due, wait up to kStalledWriteMs for room to write. Otherwise sleep until it
    // is due, watching only for input.
    timespec wait = due ? timespec{kStalledWriteMs / 1000, 0} : timespec{0, early};
    const short listen = listening ? POLLIN : 0;
    pollfd line{fd_, static_cast<short>(due ? listen | POLLOUT : listen), 0};
    int ready = ::ppoll(&line, 1, &wait, &wait_mask);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return SendResult::kHostGone;
    }
    if (line.revents & POLLIN) return SendResult::kHostSpoke;
    if (line.revents & (POLLHUP | POLLERR)) return SendResult::kHostGone;
    if (ready == 0 && due) return SendResult::kHostGone;  // the host stopped reading
    if (!(line.revents & POLLOUT)) continue;
    // Paced sends write one byte per deadline. Unpaced sends offer all the remaining bytes, and
    // the loop picks up after a partial write.
    size_t chunk = byte_nanos > 0 ? 1 : bytes.size() - sent;
    ssize_t written = ::write(fd_, bytes.data() + sent, chunk);
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return SendResult::kHostGone;
    }
    sent += static_cast<size_t>(written);
    // The deadline moves on from the scheduled time, not from now, so a late byte is followed by
    // catch-up bytes sent back to back.
    AddNanos(next, byte_nanos);
  }
  return SendResult::kSent;
}

}  // namespace tallyo::sim
