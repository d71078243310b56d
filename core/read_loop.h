// The read loop every reading screen runs: open the reader with the saved
// settings, feed and decode sheets one by one until the decoder or the user
// stops, close the reader. It runs on the user-interface thread and lets
// pending window messages run between sheets so the screen repaints.
#pragma once

#include <functional>
#include <string>

#include "core/settings.h"

namespace tallyo {

// The driver calls the loop makes. The program uses the driver library
// itself; a test can stand in a scripted reader to walk every branch.
class SheetReader {
 public:
  virtual ~SheetReader() = default;
  // 0 when the connection is open; negative when not (the user has been told).
  virtual int Open(const ReaderSettings& settings) = 0;
  virtual void SetSensitivity(int level) = 0;
  virtual void SetTimingCheck(int flag) = 0;
  // Feeds one sheet: >= 0 when its marks are ready, negative on failure with
  // the driver's text (code page 949) in `message`.
  virtual int Read(int column_count, std::string& message) = 0;
  virtual void Close() = 0;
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
};

// Runs the loop with the saved reader settings (`Reader`). False when it did
// not start: the reader could not be opened, or a loop is running already
// (the driver's calls must never overlap). True once the loop has run; the
// reader is closed again in every case.
bool RunReadLoop(const ReadLoopSteps& steps, SheetReader& reader = DriverReader());

// True while a read loop is on the stack (window messages run inside it).
bool IsReadLoopRunning();

}  // namespace tallyo
