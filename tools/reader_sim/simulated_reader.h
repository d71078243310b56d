// A reader of one type with a stack of sheets: answers each command with the
// bytes that reader would send, with the faults the current sheet asks for.
//
// Every exchange (ENQ, '?' CR, DC2 'r' DC1 or ESC "QSTS" CR) takes the next
// sheet off the stack, whether the host then reads its marks or not; with the
// stack empty the reader reports no paper.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "reader_commands.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::sim {

struct Reply {
  std::string bytes;
  bool close_after = false;  // the device closes once `bytes` are sent
};

class SimulatedReader {
 public:
  SimulatedReader(int reader_type, std::vector<Sheet> sheets);

  void Load(std::vector<Sheet> sheets);
  Reply Answer(const Command& command);
  size_t SheetsLeft() const { return stack_.size(); }

 private:
  std::string NormalReply(const Command& command) const;
  std::string StatusReply(const Sheet* sheet) const;
  std::string MarksReply(const Command& command, const Sheet& sheet) const;
  const Fault* FindFault(FaultKind kind) const;
  std::string Garbage(int count);

  int type_;
  Family family_;
  std::deque<Sheet> stack_;
  std::optional<Sheet> current_;  // the sheet of the running exchange
  uint32_t garbage_state_ = 12345;
};

}  // namespace tallyo::sim
