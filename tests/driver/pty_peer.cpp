/*
 * Opens a pseudo-terminal's controlling side and keeps the path of its terminal side. Serve runs a
 * script on one thread: each step reads until its request length has arrived, appends the bytes to
 * received_, then sends its reply after any delay. Finish joins that thread before returning
 * received_, so the string is only read once the thread has stopped.
 */
#include "pty_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <ctime>
#include <stdexcept>

namespace varnel_test {
namespace {

// Bounds both the whole wait for one request and each single poll.
constexpr int kGiveUpMs = 5000;

// Uses a monotonic clock, so wall-clock changes cannot move a deadline.
long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

PtyPeer::PtyPeer() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // Copies ptsname's result into device_, so a later call cannot change it.
  device_ = ptsname(master_);
}

PtyPeer::~PtyPeer() {
  if (thread_.joinable()) thread_.join();
  close(master_);
}

void PtyPeer::Serve(std::vector<PeerStep> steps) {
  received_.clear();
  thread_ = std::thread([this, steps = std::move(steps)] {
    for (const PeerStep& step : steps) {
      size_t got = 0;
      const long give_up = NowMs() + kGiveUpMs;
      while (got < step.request_bytes) {
        // Each step gets its own deadline; missing it ends the whole script, not just this step.
        if (NowMs() > give_up) return;
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, kGiveUpMs) <= 0) return;
        char buffer[256];
        ssize_t count = read(master_, buffer, sizeof buffer);
        if (count <= 0) {
          // No terminal side open yet (EIO): wait a little and look again.
          usleep(1000);
          continue;
        }
        received_.append(buffer, static_cast<size_t>(count));
        got += static_cast<size_t>(count);
      }
      if (step.delay_ms > 0) usleep(static_cast<useconds_t>(step.delay_ms) * 1000);
      // A failed write ends the script.
      if (!step.reply.empty() && write(master_, step.reply.data(), step.reply.size()) < 0) return;
    }
  });
}

std::string PtyPeer::Finish() {
  if (thread_.joinable()) thread_.join();
  return received_;
}

}  // namespace varnel_test
