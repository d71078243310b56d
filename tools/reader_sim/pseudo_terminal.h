// The reader's end of the line: the master side of a pseudo-terminal whose
// slave device the host opens as its serial port.
#pragma once

#include <signal.h>

#include <string>

namespace tallyo::sim {

class PseudoTerminal {
 public:
  PseudoTerminal() = default;
  ~PseudoTerminal() { Close(); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool Open(std::string& error);
  void Close();

  int fd() const { return fd_; }
  // The slave device, e.g. /dev/pts/3.
  const std::string& device() const { return device_; }

  enum class SendResult { kSent, kHostSpoke, kHostGone, kStopped };
  // Sends `bytes`, paced at `baud` bits per second (10 bits a byte) when
  // `baud` > 0. Stops early when the host hangs up or `stop` becomes true,
  // and, when `listening`, when the host sends something (it has given up on
  // this reply). Waits with the signal mask `wait_mask`, under which the
  // stopping signals get through.
  SendResult Send(const std::string& bytes, int baud, bool listening,
                  const volatile sig_atomic_t& stop, const sigset_t& wait_mask) const;

 private:
  int fd_ = -1;
  std::string device_;
};

}  // namespace tallyo::sim
