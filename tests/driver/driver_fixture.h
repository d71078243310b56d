// Shared pieces of the driver tests: the error boxes the library shows, a
// port name pointed at a pseudo-terminal, and a sheet loaded into the column
// buffer through a real read.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/reader_simulator.h"
#include "tools/sheet_file/sheet_file.h"
#include "varnel.h"

namespace varnel_test {

struct ErrorBox {
  std::string title;
  std::string text;
};

// Installs a handler that records every error box; removes it again.
class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();
  const std::vector<ErrorBox>& boxes() const;
};

// Sets VARNEL_COM<port_code + 1> for the lifetime of the object.
class PortName {
 public:
  PortName(int port_code, const std::string& device);
  ~PortName();

 private:
  std::string variable_;
};

int32_t OpenReader(int32_t reader_type, int32_t port_code = 0);

// A monotonic clock in seconds, for checking how long a read waited.
double NowSeconds();

// Reads one 140-column sheet with exactly these (column, line) cells marked,
// through a scripted 48-line reader; the connection is closed afterwards.
void LoadMarks(const std::vector<std::pair<int, int>>& marks);

using Cell = std::pair<int, int>;  // (column, line), 1-based
using Cells = std::set<Cell>;

// Every marked cell of the column buffer.
Cells MarkedCells();
// The marks of a sheet within columns 1..columns and lines 1..lines.
Cells SheetCells(const tallyo::Sheet& sheet, int columns, int lines);
// A sheet of `columns` columns with a pattern that marks every line in some
// column and gives each column its own set of lines.
tallyo::Sheet PatternSheet(int columns);
tallyo::Sheet FaultSheet(tallyo::FaultKind kind, const std::string& bytes = "", int number = 0,
                         tallyo::FaultTarget at = tallyo::FaultTarget::kData);

struct ReadSettings {
  int sensitivity = 5;
  int timing_check = 1;
};

struct ReadOutcome {
  int32_t result = 0;
  std::string message;
  std::string sent;  // every byte the reader received during the read
};

// Opens the simulated reader, reads one sheet of `columns` timing marks and
// closes the connection again.
ReadOutcome ReadSheet(tallyo::testing::ReaderSimulator& reader, int reader_type, int columns,
                      ReadSettings settings = {});
// Starts a reader of this type with these sheets and reads the first.
ReadOutcome ReadFirstSheet(int reader_type, const std::vector<tallyo::Sheet>& sheets, int columns,
                           ReadSettings settings = {});

}  // namespace varnel_test
