#include "serial_port.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "wait_handler.h"

namespace varnel {
namespace {

// Longest wait for room in the transmit queue before the rest of a command is
// given up.
constexpr int kWriteWaitMs = 1000;
// Longest wait for queued bytes to leave before they are given up.
constexpr int kDrainWaitMs = 1000;

// Once a reply has started, a wait for its next bytes first lets them gather
// this long after the last ones came, instead of waking for every byte (a
// pseudo-terminal or a paced line passes them on one by one): at 38400 baud
// some eleven bytes a wake-up, and the end of a reply is seen at most this
// much later.
constexpr int64_t kGatherUs = 3000;
// When the reply's likely length is known, the gathering lasts up to its
// likely end, but no longer than this: that end is seen at once, an earlier
// one (a fault's short answer) this much later at most.
constexpr int64_t kLikelyGatherUs = 12000;
// A reply of unknown length that has come in this many pieces is a long one
// (a sheet sent as darkness levels takes some two seconds): its bytes are let
// gather this long, more than halving its wake-ups, and its end is seen at
// most that much later.
constexpr int kLongReplyPieces = 32;
constexpr int64_t kLongReplyGatherUs = 8000;
// Bytes the reply must still bring are let gather for about as long as they
// take at the line's speed, but no longer than this, so that a reader that
// stops in the middle of a reply is timed out much as if we had seen each of
// its bytes come.
constexpr int64_t kLongestGatherUs = 40000;

// A reply that has brought more than the bytes it had to (the marks of a
// line list beside the column ends) is let gather a share of the bytes of
// that kind still likely to come as well, but no longer than this: it
// spares the last short gatherings of such a reply, and its end is seen at
// most this much later.
constexpr int64_t kBeyondLeastGatherUs = 3000;

// Line speeds by baud code, as OmrOpen takes them.
constexpr int64_t kBitsPerSecond[] = {9600, 19200, 38400, 115200};

int64_t NowUs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

int64_t NowMs() {
  return NowUs() / 1000;
}

void SleepUntilUs(int64_t until_us) {
  const timespec until{static_cast<time_t>(until_us / 1000000),
                       static_cast<long>(until_us % 1000000 * 1000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void DevicePath(int port_code, char* path, size_t size) {
  char variable[32];
  std::snprintf(variable, sizeof variable, "VARNEL_COM%d", port_code + 1);
  const char* named = std::getenv(variable);
  if (named != nullptr && named[0] != '\0') {
    std::snprintf(path, size, "%s", named);
  } else {
    std::snprintf(path, size, "/dev/ttyS%d", port_code);
  }
}

void SetModemLines(int fd, bool raised) {
  int lines = TIOCM_DTR | TIOCM_RTS;
  // A pseudo-terminal has no modem lines; the call fails there and that is fine.
  (void)ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &lines);
}

}  // namespace

bool SerialPort::Open(int port_code) {
  char path[4096];
  DevicePath(port_code, path, sizeof path);
  int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // TIOCEXCL keeps other (unprivileged) openers out; the lock also keeps out
  // privileged ones that play by the same rule, such as a second copy of us.
  termios line{};
  if (tcgetattr(fd, &line) != 0 || flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    close(fd);
    return false;
  }
  cfmakeraw(&line);
  line.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | ISTRIP);
  line.c_cflag &= ~CRTSCTS;
  line.c_cflag |= CLOCAL | CREAD;
  // With VMIN 0 an empty line would read as 0 bytes, like a hang-up; with 1
  // and a non-blocking descriptor it reads as EAGAIN.
  line.c_cc[VMIN] = 1;
  line.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &line) != 0) {
    ioctl(fd, TIOCNXCL);
    close(fd);
    return false;
  }
  SetModemLines(fd, true);
  fd_ = fd;
  lost_ = false;
  port_code_ = port_code;
  received_next_ = received_end_ = 0;
  return true;
}

bool SerialPort::IsGone() {
  if (lost_) return true;
  if (fd_ < 0) return false;
  pollfd line{fd_, POLLIN, 0};
  if (poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL))) MarkLost();
  return lost_;
}

bool SerialPort::Reopen() {
  Release();
  if (!Open(port_code_)) {
    lost_ = true;
    return false;
  }
  SetLineFormat(line_format_[0], line_format_[1], line_format_[2], line_format_[3]);
  return true;
}

void SerialPort::MarkLost() {
  lost_ = true;
  Release();
}

void SerialPort::Release() {
  received_next_ = received_end_ = 0;
  if (fd_ < 0) return;
  // The exclusive flag belongs to the line, not to our descriptor: a
  // pseudo-terminal keeps it after we close, so take it away first.
  ioctl(fd_, TIOCNXCL);
  close(fd_);
  fd_ = -1;
}

void SerialPort::SetLineFormat(int baud_code, int parity_code, int data_bits_code,
                               int stop_bits_code) {
  static const speed_t kSpeeds[] = {B9600, B19200, B38400, B115200};
  static_assert(std::size(kSpeeds) == std::size(kBitsPerSecond));
  line_format_[0] = baud_code;
  line_format_[1] = parity_code;
  line_format_[2] = data_bits_code;
  line_format_[3] = stop_bits_code;
  termios line{};
  if (fd_ < 0 || tcgetattr(fd_, &line) != 0) return;
  cfsetispeed(&line, kSpeeds[baud_code]);
  cfsetospeed(&line, kSpeeds[baud_code]);
  line.c_cflag &= ~(PARENB | PARODD | CSIZE | CSTOPB);
  if (parity_code == 1) line.c_cflag |= PARENB;
  if (parity_code == 2) line.c_cflag |= PARENB | PARODD;
  line.c_cflag |= data_bits_code == 0 ? CS7 : CS8;
  if (stop_bits_code == 1) line.c_cflag |= CSTOPB;
  (void)tcsetattr(fd_, TCSANOW, &line);
}

void SerialPort::Purge() {
  received_next_ = received_end_ = 0;
  ForgetReply();
  if (fd_ < 0) return;
  tcflush(fd_, TCIFLUSH);
  LetOutputDrain();
}

// What waits in the transmit queue is always a command of ours that the
// reader must still get (the release command after a sheet, say), so it is
// let out rather than thrown away; only a line that does not move loses it.
// (Flushing would also throw away what a pseudo-terminal peer has not read.)
void SerialPort::LetOutputDrain() {
  const int64_t deadline = NowMs() + kDrainWaitMs;
  int pending = 0;
  while (ioctl(fd_, TIOCOUTQ, &pending) == 0 && pending > 0 && NowMs() < deadline) {
    usleep(1000);
  }
  if (pending > 0) tcflush(fd_, TCOFLUSH);
}

void SerialPort::Write(const uint8_t* bytes, size_t count) {
  if (fd_ < 0 || lost_) return;
  last_arrival_us_ = -1;  // what comes next is the reply to this
  longest_pause_us_ = 0;
  pieces_ = 0;
  gathered_ = false;
  ForgetReply();
  const int64_t deadline = NowMs() + kWriteWaitMs;
  while (count > 0) {
    ssize_t written = write(fd_, bytes, count);
    if (written > 0) {
      bytes += written;
      count -= static_cast<size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      MarkLost();
      return;
    }
    const int64_t left = deadline - NowMs();
    if (left <= 0) return;  // the reader does not take bytes; its silence shows later
    pollfd ready{fd_, POLLOUT, 0};
    if (poll(&ready, 1, static_cast<int>(left)) > 0 && (ready.revents & (POLLERR | POLLNVAL))) {
      MarkLost();
      return;
    }
  }
}

void SerialPort::BeginExchange() {
  handler_due_ms_ = NowMs() + kWaitHandlerEveryMs;
}

bool SerialPort::CallWaitHandler(int waited_ms) {
  const bool keep_waiting = KeepWaiting(waited_ms);
  // The handler may have taken a while: its next moment counts from now.
  handler_due_ms_ = NowMs() + kWaitHandlerEveryMs;
  return keep_waiting;
}

void SerialPort::ForgetReply() {
  least_left_ = 0;
  likely_left_ = kUnknownLength;
  reply_bytes_ = first_least_end_ = 0;
}

void SerialPort::ExpectReply(size_t at_least, size_t likely) {
  least_left_ = at_least;
  likely_left_ = likely == kUnknownLength ? likely : std::max(likely, at_least);
  if (first_least_end_ == 0 && at_least > 0) first_least_end_ = reply_bytes_ + at_least;
}

void SerialPort::HandOut(uint8_t* byte) {
  *byte = received_[received_next_++];
  ++reply_bytes_;
  if (least_left_ > 0) --least_left_;
  // A reply that goes on past its likely end is one of unknown length.
  if (likely_left_ != kUnknownLength && --likely_left_ == 0) likely_left_ = kUnknownLength;
}

int64_t SerialPort::GatherUs() const {
  const int64_t byte_us = 10 * 1000000 / kBitsPerSecond[baud_code()];
  // Bytes still due are waited for just as long as they take: the reply
  // may end with them, and a line a shade slower than its speed leaves the
  // last of them to a short wait of its own rather than a whole moment.
  if (least_left_ > 0) {
    const int64_t least = std::min<size_t>(least_left_, 1000000);
    int64_t beyond_us = 0;
    // The bytes beyond the least so far, against the least ones so far.
    const size_t least_end = reply_bytes_ + least_left_;
    if (first_least_end_ > 0 && least_end > first_least_end_) {
      const size_t beyond = least_end - first_least_end_;
      const size_t within = reply_bytes_ - std::min(beyond, reply_bytes_);
      if (within > 0) {
        beyond_us =
            std::min<int64_t>(least * static_cast<int64_t>(std::min<size_t>(beyond, 1000000)) /
                                  static_cast<int64_t>(within) * byte_us,
                              kBeyondLeastGatherUs);
      }
    }
    return std::min(least * byte_us + beyond_us, kLongestGatherUs);
  }
  int64_t moment_us = pieces_ >= kLongReplyPieces ? kLongReplyGatherUs : kGatherUs;
  if (likely_left_ != kUnknownLength) {
    moment_us = std::min(static_cast<int64_t>(likely_left_) * byte_us, kLikelyGatherUs);
  }
  return moment_us;
}

SerialPort::Wait SerialPort::ReadByte(int timeout_ms, uint8_t* byte) {
  if (received_next_ < received_end_) {
    HandOut(byte);
    return Wait::kByte;
  }
  if (fd_ < 0 || lost_) return Wait::kLost;
  const int64_t start = NowMs();
  const int64_t deadline = start + timeout_ms;
  // Whether the next read takes bytes that gathered while we slept.
  bool after_gathering = false;
  // Without a handler the wait needs no waking up on the way.
  int64_t next_handler_call = deadline;
  if (HasWaitHandler()) {
    // A reply that keeps coming for long is a wait for the reader as well:
    // the handler's moments come on time then too.
    if (start >= handler_due_ms_) {
      if (!CallWaitHandler(0)) return Wait::kStopped;
      // Bytes that came meanwhile came at unknown moments, as in a gathering.
      after_gathering = last_arrival_us_ >= 0;
    }
    next_handler_call = std::min(start + kWaitHandlerEveryMs, handler_due_ms_);
  }
  if (last_arrival_us_ >= 0) {
    const int64_t gather_until =
        std::min(last_arrival_us_ + GatherUs(), std::min(deadline, next_handler_call) * 1000);
    if (gather_until > NowUs()) {
      SleepUntilUs(gather_until);
      after_gathering = true;
    }
  }
  bool hung_up = false;
  for (;;) {
    ssize_t count = read(fd_, received_, sizeof received_);
    if (count > 0) {
      const int64_t now = NowUs();
      if (last_arrival_us_ >= 0) {
        int64_t pause = now - last_arrival_us_;
        // Bytes that gathered while we slept came at unknown moments in that
        // time: count their mean spacing, and remember that pauses shorter
        // than the gathering may have gone unseen.
        // A lone byte after a gathering tells no spacing: it may be the
        // last of a reply that ended soon after the bytes before it.
        if (after_gathering) {
          pause = count > 1 ? pause / count : 0;
          gathered_ = true;
        }
        longest_pause_us_ = std::max(longest_pause_us_, pause);
      }
      last_arrival_us_ = now;
      ++pieces_;
      received_next_ = 0;
      received_end_ = static_cast<size_t>(count);
      HandOut(byte);
      return Wait::kByte;
    }
    after_gathering = false;
    // 0 bytes from a non-blocking line means hang-up; EIO is a vanished
    // device or a closed pseudo-terminal peer.
    if (count == 0 || hung_up || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      MarkLost();
      return Wait::kLost;
    }
    const int64_t now = NowMs();
    if (now >= deadline) return Wait::kTimeout;
    if (now >= next_handler_call) {
      if (!CallWaitHandler(static_cast<int>(now - start))) return Wait::kStopped;
      // The handler may have taken a while: look for bytes before waiting on.
      next_handler_call = handler_due_ms_;
      continue;
    }
    pollfd ready{fd_, POLLIN, 0};
    int result = poll(&ready, 1, static_cast<int>(std::min(deadline, next_handler_call) - now));
    if (result < 0 && errno != EINTR) {
      MarkLost();
      return Wait::kLost;
    }
    if (result > 0) {
      if (ready.revents & POLLNVAL) {
        MarkLost();
        return Wait::kLost;
      }
      // Take what is still there; if nothing is, the next pass reports it.
      hung_up = (ready.revents & (POLLHUP | POLLERR)) != 0;
    }
  }
}

int64_t SerialPort::ReplyEndQuietUs() const {
  // Ten bits a byte (start, eight data, stop) is near enough for every format.
  // A reply that was all there when we looked came faster than we read it:
  // a stream going on after it would be there by now too.
  if (pieces_ <= 1) return 0;
  const int64_t byte_us = 10 * 1000000 / kBitsPerSecond[baud_code()];
  // A stream that goes on in bursts closer together than our gathering
  // showed no pause: its next burst is due within the gathering time.
  const int64_t least_us = gathered_ ? std::max(byte_us, kGatherUs) : byte_us;
  return std::clamp<int64_t>(2 * longest_pause_us_, least_us, 50000);
}

size_t SerialPort::DropUntilQuiet(int64_t first_look_us, int64_t quiet_us, int most_ms) {
  size_t dropped = received_end_ - received_next_;
  received_next_ = received_end_ = 0;
  const int64_t start = NowUs();
  const int64_t deadline = start + int64_t{most_ms} * 1000;
  int64_t quiet_since = start;
  while (fd_ >= 0 && !lost_) {
    const int64_t now = NowUs();
    if (now >= deadline) {
      tcflush(fd_, TCIFLUSH);
      break;
    }
    int64_t until = std::min(quiet_since + (dropped == 0 ? first_look_us : quiet_us), deadline);
    // The handler's moments come on time while the line quietens down too.
    const bool handler_due = HasWaitHandler() && handler_due_ms_ * 1000 < until;
    if (handler_due) until = handler_due_ms_ * 1000;
    const int64_t wait = std::max<int64_t>(until - now, 0);
    const timespec timeout{static_cast<time_t>(wait / 1000000),
                           static_cast<long>(wait % 1000000 * 1000)};
    pollfd ready{fd_, POLLIN, 0};
    const int result = ppoll(&ready, 1, &timeout, nullptr);
    if (result == 0 && handler_due) {
      // Asked to stop while bytes run on: the rest goes unseen. A look for
      // the first of them is short and is finished all the same.
      if (!CallWaitHandler(static_cast<int>((NowUs() - start) / 1000)) && dropped > 0) {
        tcflush(fd_, TCIFLUSH);
        break;
      }
      continue;
    }
    if (result == 0) break;  // quiet
    if (result < 0) {
      if (errno == EINTR) continue;
      MarkLost();
      break;
    }
    const ssize_t count = read(fd_, received_, sizeof received_);
    if (count > 0) {
      dropped += static_cast<size_t>(count);
      quiet_since = NowUs();
    } else if (count == 0 || (ready.revents & (POLLHUP | POLLERR | POLLNVAL)) ||
               (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      MarkLost();
    }
  }
  return dropped;
}

void SerialPort::Close() {
  if (fd_ >= 0) {
    Purge();
    SetModemLines(fd_, false);
  }
  Release();
  lost_ = false;
}

}  // namespace varnel
