// Shared pieces of the driver tests: the error boxes the library shows, a
// port name pointed at a pseudo-terminal, and a sheet loaded into the column
// buffer through a real read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// Reads one 140-column sheet with exactly these (column, line) cells marked,
// through a scripted 48-line reader; the connection is closed afterwards.
void LoadMarks(const std::vector<std::pair<int, int>>& marks);

}  // namespace varnel_test
