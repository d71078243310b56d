/*
 * Runs the reader simulation program as a child process for as long as the object exists, and
 * talks to it through a pair of pipes. The constructor makes a temporary folder and writes the
 * sheet file, then reads that file back. It starts the program, takes the pseudo-terminal path
 * from the program's first output line, and points VARNEL_COM<com> at that path. Control writes
 * one command line to the program's standard input and waits for the matching reply line; Load,
 * Unplug and Plug are built on it. ReceivedBytes reads the log file the program keeps, counting
 * from the offset log_start_. Stop, called by the destructor and by Fail, ends the process and
 * closes the pipes. It then puts the environment variable back and removes the folder.
 */
#include "support/reader_simulator.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tallyo::testing {
namespace {

// Also bounds the wait for each reply in Control.
constexpr int kStartTimeoutMs = 10000;
constexpr int kStopTimeoutMs = 5000;
// The log counts as complete when it has not grown for this long.
constexpr int kLogSettleMs = 20;

std::string VariableName(int com) {
  return "VARNEL_COM" + std::to_string(com);
}

void SleepMs(int ms) {
  // For example, 1500 ms becomes 1 s and 500000000 ns.
  timespec pause{ms / 1000, (ms % 1000) * 1000000L};
  ::nanosleep(&pause, nullptr);
}

}  // namespace

ReaderSimulator::ReaderSimulator(int reader_type, const std::vector<Sheet>& sheets, int com,
                                 int baud)
    : com_(com) {
  // Checked before the folder exists, so this throw leaves nothing to remove.
  if (com < 1 || com > 9) throw std::runtime_error("ReaderSimulator: com must be 1..9");
  std::string pattern = (std::filesystem::temp_directory_path() / "tallyo-reader-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("ReaderSimulator: mkdtemp failed");
  // The trailing "/" lets file names be appended directly.
  folder_ = pattern + "/";
  std::string error = WriteStack(sheets);
  // Fail calls Stop, and Stop removes the folder just made.
  if (!error.empty()) Fail(error);

  int input[2], output[2];
  // O_CLOEXEC keeps these pipe ends out of any program exec'd later. In the child, dup2 makes
  // copies that do not carry the flag, so the program keeps its standard input and output.
  if (::pipe2(input, O_CLOEXEC) != 0) Fail("pipe failed");
  // The first pair is closed by hand here because to_program_ and from_program_ are still -1, so
  // Stop would not close it.
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    Fail("pipe failed");
  }
  link_ = folder_ + "port";
  std::vector<std::string> args = {READER_SIM_PATH,
                                   "--type",
                                   std::to_string(reader_type),
                                   "--sheets",
                                   folder_ + "sheets.txt",
                                   "--log",
                                   folder_ + "received.bin",
                                   "--link",
                                   link_,
                                   "--control"};
  // Without --baud the program sends its replies at once.
  if (baud > 0) args.insert(args.end(), {"--baud", std::to_string(baud)});
  std::vector<char*> argv;
  // argv points into the strings of `args`. They stay alive until execv, which runs in the child
  // before this function returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_ = ::fork();
  // Child branch: if execv fails, _exit(127) ends the child without running the parent's
  // destructors or atexit handlers.
  if (pid_ == 0) {
    // The simulator must not outlive a test program that crashes.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    // Nor hold open what the test has open, such as a serial port of the
    // driver under test.
    ::close_range(3, ~0U, 0);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  // The parent keeps only the write end of the child's input and the read end of its output. The
  // other ends were closed above, so ReadLine sees end of file once the child exits.
  to_program_ = input[1];
  from_program_ = output[0];
  // A failed fork leaves pid_ negative, so Stop sends no signal.
  if (pid_ < 0) Fail("fork failed");

  // ReadLine returns an empty string on timeout or end of file, and that fails the "/dev/" check.
  device_ = ReadLine(kStartTimeoutMs);
  if (device_.rfind("/dev/", 0) != 0) Fail(READER_SIM_PATH " did not start");
  // The previous value is kept so Stop can restore it, or unset the variable if it was not set
  // before.
  const char* previous = ::getenv(VariableName(com_).c_str());
  had_variable_ = previous != nullptr;
  if (previous) saved_variable_ = previous;
  ::setenv(VariableName(com_).c_str(), device_.c_str(), 1);
  // Set only after setenv succeeds, so a failed start leaves the variable untouched.
  variable_set_ = true;
}

ReaderSimulator::~ReaderSimulator() {
  Stop();
}

void ReaderSimulator::Fail(const std::string& why) {
  // The constructor's own failures come through here, and the destructor does not run after a
  // constructor throws. Stop is therefore the only cleanup in that case.
  Stop();
  throw std::runtime_error("ReaderSimulator: " + why);
}

void ReaderSimulator::Stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Sends SIGTERM and allows kStopTimeoutMs. If the child is still alive after that, it gets
    // SIGKILL and a blocking waitpid so it is reaped.
    if (IsRunning(kStopTimeoutMs)) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  if (to_program_ >= 0) ::close(to_program_);
  if (from_program_ >= 0) ::close(from_program_);
  if (variable_set_) {
    if (had_variable_)
      ::setenv(VariableName(com_).c_str(), saved_variable_.c_str(), 1);
    else
      ::unsetenv(VariableName(com_).c_str());
  }
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing, including inside the destructor.
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// Checks with a non-blocking waitpid every 10 ms. An exited child is reaped and pid_ becomes -1,
// so later calls return false at once. A waitpid interrupted by a signal is retried.
bool ReaderSimulator::IsRunning(int wait_ms) {
  if (pid_ <= 0) return false;
  for (int waited = 0;; waited += 10) {
    pid_t result = ::waitpid(pid_, nullptr, WNOHANG);
    if (result == pid_ || (result < 0 && errno != EINTR)) {
      pid_ = -1;
      return false;
    }
    // With wait_ms 25 the child is checked at 0, 10, 20 and 30 ms before the call returns true.
    // With wait_ms 0 it is checked once.
    if (waited >= wait_ms) return true;
    SleepMs(10);
  }
}

// A complete line already in output_ is returned first. Otherwise the pipe is polled in 100 ms
// slices, and only the idle slices count toward `timeout_ms`. Output that keeps coming without a
// newline can therefore stretch the wait.
std::string ReaderSimulator::ReadLine(int timeout_ms) {
  for (int waited = 0; waited < timeout_ms;) {
    size_t end = output_.find('\n');
    if (end != std::string::npos) {
      std::string line = output_.substr(0, end);
      output_.erase(0, end + 1);
      return line;
    }
    pollfd program{from_program_, POLLIN, 0};
    if (::poll(&program, 1, 100) > 0) {
      char buffer[256];
      ssize_t count = ::read(from_program_, buffer, sizeof buffer);
      // End of file or a read error gives up with an empty string, and any partial line stays in
      // output_.
      if (count <= 0) break;
      output_.append(buffer, count);
    } else {
      waited += 100;
    }
  }
  return {};
}

// The whole log is read each time; a missing file gives an empty string.
std::string ReaderSimulator::ReadLog() const {
  std::ifstream in(folder_ + "received.bin", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Rereads the log every kLogSettleMs until it stops growing and holds enough bytes. With
// log_start_ 10 and at_least 5, it needs at least 15 bytes and one 20 ms step with no growth.
std::string ReaderSimulator::ReceivedBytes(size_t at_least, int wait_ms) const {
  std::string bytes = ReadLog();
  for (int waited = 0; waited < wait_ms; waited += kLogSettleMs) {
    SleepMs(kLogSettleMs);
    std::string later = ReadLog();
    if (later.size() == bytes.size() && later.size() >= log_start_ + at_least) break;
    bytes = std::move(later);
  }
  return bytes.size() > log_start_ ? bytes.substr(log_start_) : std::string();
}

void ReaderSimulator::ClearReceivedBytes() {
  // Waits for the log to settle, then moves the offset past everything received so far. The file
  // itself is not truncated.
  log_start_ += ReceivedBytes().size();
}

std::string ReaderSimulator::WriteStack(const std::vector<Sheet>& sheets) const {
  std::string path = folder_ + "sheets.txt";
  if (!WriteSheetFile(path, sheets)) return "cannot write the sheet file " + path;
  // Sheets built in code can hold what no file can (a column count of 0, an
  // empty status): say so here rather than as a simulator that did not start.
  std::vector<Sheet> written;
  std::string error;
  // Reading the file back catches sheets that cannot be written in a form the reader understands.
  if (!ReadSheetFile(path, written, error)) return "bad sheet: " + error;
  return {};
}

// A short write throws. Reply lines that start with neither `answer` nor "error" are skipped. An
// empty line, which means timeout or end of file, is returned to the caller to reject.
std::string ReaderSimulator::Control(const std::string& command, const std::string& answer) {
  std::string line = command + "\n";
  if (::write(to_program_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    throw std::runtime_error("ReaderSimulator: the simulator is not running");
  for (;;) {
    std::string reply = ReadLine(kStartTimeoutMs);
    if (reply.empty() || reply.rfind(answer, 0) == 0 || reply.rfind("error", 0) == 0) return reply;
  }
}

void ReaderSimulator::Load(const std::vector<Sheet>& sheets) {
  std::string error = WriteStack(sheets);
  if (!error.empty()) throw std::runtime_error("ReaderSimulator: " + error);
  std::string answer = Control("load " + folder_ + "sheets.txt", "loaded ");
  if (answer.rfind("loaded ", 0) != 0)
    throw std::runtime_error("ReaderSimulator: load failed: " + answer);
}

// link_ was passed to the program with --link and is the name that survives Plug.
void ReaderSimulator::UseStablePortName() {
  ::setenv(VariableName(com_).c_str(), link_.c_str(), 1);
}

void ReaderSimulator::Unplug() {
  std::string answer = Control("unplug", "unplugged");
  if (answer != "unplugged") throw std::runtime_error("ReaderSimulator: unplug failed: " + answer);
}

void ReaderSimulator::Plug() {
  std::string answer = Control("plug", "plugged ");
  if (answer.rfind("plugged ", 0) != 0)
    throw std::runtime_error("ReaderSimulator: plug failed: " + answer);
  // "plugged " is 8 characters; the rest of the reply is the new device path.
  device_ = answer.substr(8);
}

}  // namespace tallyo::testing
