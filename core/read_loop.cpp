#include "core/read_loop.h"

#include <cstring>
#include <exception>
#include <string_view>
#include <utility>

#include "core/messages.h"
#include "core/user_dialogs.h"
#include "varnel.h"

namespace tallyo {
namespace {

// The driver's text when no byte came from the reader in time.
constexpr std::string_view kReaderSilent = "리더에서 문자읽기";

class DriverSheetReader : public SheetReader {
 public:
  int Open(const ReaderSettings& s) override {
    return OmrOpen(VARNEL_CALLER_ID, s.type, s.port, s.speed, s.parity, s.data_bits, s.stop_bits);
  }
  void SetSensitivity(int level) override { OmrSensor(level); }
  void SetTimingCheck(int flag) override { OmrCheckTiming(flag); }
  int Read(int column_count, std::string& message) override {
    char buffer[VARNEL_MESSAGE_SIZE] = {};
    VarnelSetWaitHandler(&DriverSheetReader::Waiting, this);
    int result = OmrRead(column_count, buffer);
    VarnelSetWaitHandler(nullptr, nullptr);
    buffer[sizeof buffer - 1] = '\0';  // never trust the far side to terminate
    message.assign(buffer, strnlen(buffer, sizeof buffer));
    // What the callback threw could not pass through the library.
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    return result;
  }
  void Close() override { OmrClose(); }

 private:
  static int32_t Waiting(void* context, int32_t waited_ms) {
    auto* self = static_cast<DriverSheetReader*>(context);
    try {
      return self->KeepWaiting(waited_ms) ? 0 : 1;
    } catch (...) {
      self->thrown_ = std::current_exception();
      return 1;
    }
  }

  std::exception_ptr thrown_;
};

bool loop_running = false;
// What the user asked of the running loop.
bool end_requested = false;
bool wait_stop_requested = false;
std::function<void()> after_end;

// Marks the loop as running for as long as it is on the stack, even while
// OmrOpen shows its own box; requests belong to the loop they were made in.
class RunningMark {
 public:
  RunningMark() {
    loop_running = true;
    end_requested = wait_stop_requested = false;
  }
  ~RunningMark() {
    loop_running = false;
    end_requested = wait_stop_requested = false;
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
};

// Whether the screen shows that the loop waits for the reader; hidden again
// however the read ends.
class WaitingNotice {
 public:
  explicit WaitingNotice(const ReadLoopSteps& steps) : steps_(steps) {}
  ~WaitingNotice() { Hide(); }
  WaitingNotice(const WaitingNotice&) = delete;
  WaitingNotice& operator=(const WaitingNotice&) = delete;

  void Show() {
    if (shown_) return;
    shown_ = true;
    if (steps_.show_waiting) steps_.show_waiting(true);
  }
  void Hide() {
    if (!shown_) return;
    shown_ = false;
    if (steps_.show_waiting) steps_.show_waiting(false);
  }

 private:
  const ReadLoopSteps& steps_;
  bool shown_ = false;
};

// The reader's wait callback for as long as the loop runs.
class WaitCallbackInstalled {
 public:
  WaitCallbackInstalled(SheetReader& reader, const ReadLoopSteps& steps, WaitingNotice& notice)
      : reader_(reader) {
    reader_.SetWaitCallback([&steps, &notice](int waited_ms) {
      if (waited_ms >= kWaitShownAfterMs) notice.Show();
      if (waited_ms >= kWaitShownAfterMs || (steps.paint_held && steps.paint_held())) {
        Dialogs().ProcessPendingEvents();
      }
      return !wait_stop_requested;
    });
  }
  ~WaitCallbackInstalled() { reader_.SetWaitCallback({}); }
  WaitCallbackInstalled(const WaitCallbackInstalled&) = delete;
  WaitCallbackInstalled& operator=(const WaitCallbackInstalled&) = delete;

 private:
  SheetReader& reader_;
};

// Closes the reader however the loop is left.
class ClosesAtEnd {
 public:
  explicit ClosesAtEnd(SheetReader& reader) : reader_(reader) {}
  ~ClosesAtEnd() { reader_.Close(); }
  ClosesAtEnd(const ClosesAtEnd&) = delete;
  ClosesAtEnd& operator=(const ClosesAtEnd&) = delete;

 private:
  SheetReader& reader_;
};

}  // namespace

SheetReader& DriverReader() {
  static DriverSheetReader reader;
  return reader;
}

bool IsReadLoopRunning() {
  return loop_running;
}

void EndReadLoop(std::function<void()> then) {
  if (!loop_running) {
    if (then) then();
    return;
  }
  end_requested = true;
  if (then) after_end = std::move(then);
}

void StopReaderWait() {
  if (!loop_running) return;
  end_requested = wait_stop_requested = true;
}

namespace {

bool RunLoop(const ReadLoopSteps& steps, SheetReader& reader) {
  RunningMark running;
  if (reader.Open(Reader) < 0) return false;
  ClosesAtEnd closes(reader);
  reader.SetSensitivity(Reader.sensitivity);
  reader.SetTimingCheck(1);
  WaitingNotice waiting(steps);
  WaitCallbackInstalled callback(reader, steps, waiting);

  std::string message;
  while (!end_requested) {
    const int result = reader.Read(steps.column_count, message);
    waiting.Hide();
    if (result < 0) {
      // The user is leaving: nothing more to ask about a sheet not read.
      if (end_requested) break;
      if (std::string_view(message).starts_with(kReaderSilent)) {
        // The buffer holds nothing (or part of a sheet): the decoder's own
        // questions let the user refuse it.
        WarnReaderSettings();
      } else {
        if (AskContinueReading(message)) continue;
        break;
      }
    }
    // A sheet in hand is handled even when the user is leaving: nothing is lost.
    if (steps.decode_sheet() == -1 || end_requested) break;
    if (!steps.refresh_now || steps.refresh_now()) Dialogs().ProcessPendingEvents();
  }
  return true;
}

}  // namespace

bool RunReadLoop(const ReadLoopSteps& steps, SheetReader& reader) {
  if (loop_running) return false;
  bool ran = false;
  try {
    ran = RunLoop(steps, reader);
  } catch (...) {
    after_end = nullptr;
    throw;
  }
  // The reader is closed and no loop runs: the window may close now.
  if (std::function<void()> then = std::exchange(after_end, nullptr)) then();
  return ran;
}

}  // namespace tallyo
