#include "core/read_loop.h"

#include <cstring>
#include <string_view>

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
    int result = OmrRead(column_count, buffer);
    buffer[sizeof buffer - 1] = '\0';  // never trust the far side to terminate
    message.assign(buffer, strnlen(buffer, sizeof buffer));
    return result;
  }
  void Close() override { OmrClose(); }
};

bool loop_running = false;

// Marks the loop as running for as long as it is on the stack, even while
// OmrOpen shows its own box.
class RunningMark {
 public:
  RunningMark() { loop_running = true; }
  ~RunningMark() { loop_running = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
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

bool RunReadLoop(const ReadLoopSteps& steps, SheetReader& reader) {
  if (loop_running) return false;
  RunningMark running;
  if (reader.Open(Reader) < 0) return false;
  ClosesAtEnd closes(reader);
  reader.SetSensitivity(Reader.sensitivity);
  reader.SetTimingCheck(1);

  std::string message;
  while (true) {
    if (reader.Read(steps.column_count, message) < 0) {
      if (std::string_view(message).starts_with(kReaderSilent)) {
        // The buffer holds nothing (or part of a sheet): the decoder's own
        // questions let the user refuse it.
        WarnReaderSettings();
      } else {
        if (AskContinueReading(message)) continue;
        break;
      }
    }
    if (steps.decode_sheet() == -1) break;
    if (!steps.refresh_now || steps.refresh_now()) Dialogs().ProcessPendingEvents();
  }
  return true;
}

}  // namespace tallyo
