// The read loop every reading screen runs: open the reader with the saved
// settings, feed and decode sheets one by one until the decoder or the user
// stops, close the reader. It runs on the user-interface thread and lets
// pending window messages run between sheets so the screen repaints, and
// while a wait for the reader lasts, so the window stays alive and the user
// can stop the wait or close the window.
#pragma once

#include <functional>
#include <string>

#include "core/settings.h"

namespace tallyo {

// The driver calls the loop makes. The program uses the driver library
// itself; a test can stand in a scripted reader to walk every branch.
class SheetReader {
 public:
  // Called while Read waits for the reader, with the milliseconds waited so
  // far for the byte in hand; false stops the wait and Read fails at once.
  using WaitCallback = std::function<bool(int waited_ms)>;

  virtual ~SheetReader() = default;
  // 0 when the connection is open; negative when not (the user has been told).
  virtual int Open(const ReaderSettings& settings) = 0;
  virtual void SetSensitivity(int level) = 0;
  virtual void SetTimingCheck(int flag) = 0;
  // Feeds one sheet: >= 0 when its marks are ready, negative on failure with
  // the driver's text (code page 949) in `message`.
  virtual int Read(int column_count, std::string& message) = 0;
  virtual void Close() = 0;

  // The loop's callback for the waits of Read; empty removes it.
  void SetWaitCallback(WaitCallback callback) { wait_callback_ = std::move(callback); }

 protected:
  // For Read while it waits: false when the wait is to stop.
  bool KeepWaiting(int waited_ms) const { return !wait_callback_ || wait_callback_(waited_ms); }

 private:
  WaitCallback wait_callback_;
};

// The driver library's one reader connection.
SheetReader& DriverReader();

struct ReadLoopSteps {
  // Timing marks of the whole card: layout item 1 of the screen's layout copy.
  int column_count = 0;
  // Decodes the sheet just read and enters or refuses it; -1 ends the loop.
  std::function<int()> decode_sheet;
  // Asked after every sheet that did not end the loop: whether pending
  // window messages run now. Empty: after every sheet.
  std::function<bool()> refresh_now;
  // Shows (true) or hides (false) that the loop waits for the reader: shown
  // once a wait has lasted kWaitShownAfterMs, hidden when the read returns.
  // Window messages run every moment while it shows. May be empty.
  std::function<void(bool waiting)> show_waiting;
  // Whether the screen holds back a paint of what was read until its moment
  // comes: window messages then run in every moment of a wait for the
  // reader, so that a wait does not hold it back longer. May be empty.
  std::function<bool()> paint_held;
};

// A wait for the reader shorter than this (a sheet being fed) passes unseen.
constexpr int kWaitShownAfterMs = 500;

// Runs the loop with the saved reader settings (`Reader`). False when it did
// not start: the reader could not be opened, or a loop is running already
// (the driver's calls must never overlap). True once the loop has run; the
// reader is closed again in every case.
bool RunReadLoop(const ReadLoopSteps& steps, SheetReader& reader = DriverReader());

// True while a read loop is on the stack (window messages run inside it).
bool IsReadLoopRunning();

// The user is leaving (the window or the screen is being closed): the running
// loop ends once the sheet in hand has been read and handled, without asking
// about a read that failed meanwhile, and `then` runs after the loop has
// closed the reader. A wait for the reader goes on, so that a sheet being fed
// is not lost. Without a loop `then` runs at once.
void EndReadLoop(std::function<void()> then = {});
// The user stops the wait for the reader: the read in hand is given up at
// once and the loop ends as with EndReadLoop.
void StopReaderWait();

}  // namespace tallyo
