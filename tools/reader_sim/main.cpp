// reader-sim: an OMR reader on a pseudo-terminal, for tests and demos without
// hardware.
//
//   reader-sim --type N [--sheets FILE] [--link PATH] [--log FILE] [--baud N] [--control]
//
// Prints the device path (e.g. /dev/pts/3) as the first line of standard
// output, then serves the host until SIGTERM, SIGINT or "quit". The host may
// close and reopen the device as often as it likes.
//   --type N      reader type 0..11
//   --sheets FILE the stack of sheets (see tools/sheet_file/sheet_file.h);
//                 without it the reader has no paper
//   --link PATH   also make PATH a symbolic link to the device (removed at exit)
//   --log FILE    write every byte received to FILE as it arrives
//   --baud N      send replies at N bits per second, 10 bits a byte
//   --control     read commands from standard input, one per line:
//                 "load FILE" replaces the stack (answers "loaded <sheets>" or
//                 "error: <why>"), "unplug" takes the device away as a pulled
//                 cable (answers "unplugged"), "plug" brings it back (answers
//                 "plugged <device>"), "quit" ends; end of input ends too
// A "close" fault closes the device, prints "closed" and ends the program.
// An "unplug" fault takes the device away and prints "unplugged"; the
// program goes on serving its control input. A device brought back is a new
// pseudo-terminal: --link gives it the same name, as a replugged adapter.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pseudo_terminal.h"
#include "simulated_reader.h"

namespace {

using tallyo::Sheet;
using tallyo::sim::Command;
using tallyo::sim::CommandReader;
using tallyo::sim::FamilyOf;
using tallyo::sim::PseudoTerminal;
using tallyo::sim::Reply;
using tallyo::sim::SimulatedReader;

// While the host has the device closed the master reports a hang-up at once;
// look again after this long.
constexpr int kHangUpRetryMs = 20;

// How long the bytes sent before a "close" fault have to reach the host.
constexpr int kCloseGraceMs = 200;

volatile sig_atomic_t stop_requested = 0;
// The signal mask while waiting: the stopping signals are blocked everywhere
// else, so one that arrives between a check and a wait is not lost.
sigset_t wait_mask;

void RequestStop(int) {
  stop_requested = 1;
}

void InstallSignalHandlers() {
  struct sigaction action;
  ::memset(&action, 0, sizeof action);
  action.sa_handler = RequestStop;
  sigset_t stopping;
  sigemptyset(&stopping);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaction(signal, &action, nullptr);
    sigaddset(&stopping, signal);
  }
  ::sigprocmask(SIG_BLOCK, &stopping, &wait_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigdelset(&wait_mask, signal);
  ::signal(SIGPIPE, SIG_IGN);
}

struct Options {
  int type = -1;
  std::string sheets;
  std::string link;
  std::string log;
  int baud = 0;
  bool control = false;
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "reader-sim: %s\nusage: reader-sim --type 0..11 [--sheets FILE] [--link PATH] "
               "[--log FILE] [--baud N] [--control]\n",
               why);
  return 2;
}

bool ParseInt(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  errno = 0;
  long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool LoadSheets(const std::string& path, std::vector<Sheet>& sheets) {
  std::string error;
  if (tallyo::ReadSheetFile(path, sheets, error)) return true;
  std::fprintf(stderr, "reader-sim: %s\n", error.c_str());
  return false;
}

class Simulator {
 public:
  Simulator(const Options& options, std::vector<Sheet> sheets)
      : options_(options),
        reader_(options.type, std::move(sheets)),
        commands_(FamilyOf(options.type)) {}

  ~Simulator() {
    if (!options_.link.empty()) ::unlink(options_.link.c_str());
    if (log_fd_ >= 0) ::close(log_fd_);
  }

  int Run() {
    std::string error;
    if (!options_.log.empty()) {
      log_fd_ = ::open(options_.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (log_fd_ < 0) return Fail("cannot write the log " + options_.log);
    }
    if (!pty_.Open(error)) return Fail(error);
    if (!MakeLink()) return 1;
    std::printf("%s\n", pty_.device().c_str());
    std::fflush(stdout);
    return Serve();
  }

 private:
  int Fail(const std::string& why) {
    std::fprintf(stderr, "reader-sim: %s\n", why.c_str());
    return 1;
  }

  // Points --link at the device (when asked for); false with a message.
  bool MakeLink() {
    if (options_.link.empty()) return true;
    ::unlink(options_.link.c_str());
    if (::symlink(pty_.device().c_str(), options_.link.c_str()) == 0) return true;
    Fail("cannot make the link " + options_.link + ": " + ::strerror(errno));
    return false;
  }

  // The cable is pulled: the device and its name go away.
  void Unplug() {
    pty_.Close();
    if (!options_.link.empty()) ::unlink(options_.link.c_str());
    commands_.Reset();
    plugged_ = false;
    std::printf("unplugged\n");
    std::fflush(stdout);
  }

  // The cable is back: a new device under the old name.
  void Plug() {
    std::string error;
    if (plugged_) {
      std::printf("error: plugged already\n");
    } else if (!pty_.Open(error)) {
      std::printf("error: %s\n", error.c_str());
    } else if (!MakeLink()) {
      pty_.Close();
      std::printf("error: cannot make the link\n");
    } else {
      plugged_ = true;
      std::printf("plugged %s\n", pty_.device().c_str());
    }
    std::fflush(stdout);
  }

  int Serve() {
    bool host_gone = false;
    std::string control_line;
    while (!stop_requested) {
      pollfd fds[2] = {{host_gone || !plugged_ ? -1 : pty_.fd(), POLLIN, 0},
                       {options_.control ? STDIN_FILENO : -1, POLLIN, 0}};
      timespec retry{0, kHangUpRetryMs * 1000000L};
      int ready = ::ppoll(fds, 2, host_gone && plugged_ ? &retry : nullptr, &wait_mask);
      if (ready < 0) {
        if (errno == EINTR) continue;
        return Fail(std::string("poll: ") + ::strerror(errno));
      }
      host_gone = false;
      const int host_fd = pty_.fd();
      if (fds[1].revents) {
        if (!ReadControl(control_line)) break;
      }
      // A control command may have taken the device away (or brought a new one).
      if (pty_.fd() != host_fd || fds[0].fd < 0) continue;
      if (fds[0].revents & POLLIN) {
        if (!ReadHost(host_gone)) return 0;  // the device closed on purpose
      } else if (fds[0].revents & (POLLHUP | POLLERR)) {
        HostHungUp(host_gone);
      }
    }
    return 0;
  }

  void HostHungUp(bool& host_gone) {
    host_gone = true;
    commands_.Reset();
  }

  // False when the device has been closed by a fault.
  bool ReadHost(bool& host_gone) {
    unsigned char buffer[4096];
    ssize_t count = ::read(pty_.fd(), buffer, sizeof buffer);
    if (count <= 0) {
      if (count < 0 && (errno == EAGAIN || errno == EINTR)) return true;
      HostHungUp(host_gone);
      return true;
    }
    if (log_fd_ >= 0 && ::write(log_fd_, buffer, count) != count)
      std::fprintf(stderr, "reader-sim: cannot write the log\n");
    for (ssize_t i = 0; i < count; ++i) {
      Command command;
      if (!commands_.Feed(buffer[i], command)) continue;
      Reply reply = reader_.Answer(command);
      PseudoTerminal::SendResult result =
          pty_.Send(reply.bytes, options_.baud, !reply.run_on, stop_requested, wait_mask);
      if (reply.close_after || reply.unplug_after) {
        // A hang-up discards what the host has not read yet: give it a moment.
        pollfd line{pty_.fd(), POLLIN, 0};
        timespec grace{0, kCloseGraceMs * 1000000L};
        ::ppoll(&line, 1, &grace, &wait_mask);
      }
      if (reply.unplug_after) {
        Unplug();
        return true;
      }
      if (reply.close_after) {
        pty_.Close();
        std::printf("closed\n");
        std::fflush(stdout);
        return false;
      }
      // Bytes already read still count when the host has spoken since.
      if (result == PseudoTerminal::SendResult::kHostGone) HostHungUp(host_gone);
      if (result == PseudoTerminal::SendResult::kHostGone ||
          result == PseudoTerminal::SendResult::kStopped)
        break;
    }
    return true;
  }

  // False on "quit" or the end of input.
  bool ReadControl(std::string& line) {
    char buffer[512];
    ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) return true;
    if (count <= 0) return false;
    line.append(buffer, count);
    for (size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1)) {
      std::string command = line.substr(0, end);
      if (command == "quit") return false;
      if (command == "unplug") {
        if (plugged_) {
          Unplug();
        } else {
          std::printf("error: unplugged already\n");
        }
      } else if (command == "plug") {
        Plug();
      } else if (command.rfind("load ", 0) == 0) {
        std::vector<Sheet> sheets;
        std::string error;
        if (tallyo::ReadSheetFile(command.substr(5), sheets, error)) {
          std::printf("loaded %zu\n", sheets.size());
          reader_.Load(std::move(sheets));
        } else {
          std::printf("error: %s\n", error.c_str());
        }
      } else {
        std::printf("error: unknown command %s\n", command.c_str());
      }
      std::fflush(stdout);
    }
    return true;
  }

  Options options_;
  SimulatedReader reader_;
  CommandReader commands_;
  PseudoTerminal pty_;
  bool plugged_ = true;
  int log_fd_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool has_value = i + 1 < argc;
    if (arg == "--control") {
      options.control = true;
    } else if (arg == "--help") {
      Usage("an OMR reader on a pseudo-terminal");
      return 0;
    } else if (!has_value) {
      return Usage(("missing value or unknown option " + arg).c_str());
    } else if (arg == "--type") {
      if (!ParseInt(argv[++i], 0, 11, options.type)) return Usage("--type takes 0..11");
    } else if (arg == "--baud") {
      if (!ParseInt(argv[++i], 1, 10000000, options.baud)) return Usage("--baud takes a rate");
    } else if (arg == "--sheets") {
      options.sheets = argv[++i];
    } else if (arg == "--link") {
      options.link = argv[++i];
    } else if (arg == "--log") {
      options.log = argv[++i];
    } else {
      return Usage(("unknown option " + arg).c_str());
    }
  }
  if (options.type < 0) return Usage("--type is required");
  std::vector<Sheet> sheets;
  if (!options.sheets.empty() && !LoadSheets(options.sheets, sheets)) return 1;
  InstallSignalHandlers();
  return Simulator(options, std::move(sheets)).Run();
}
