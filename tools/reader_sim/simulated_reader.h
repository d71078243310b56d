// A reader of one type with a stack of sheets: answers each command with the
// bytes that reader would send, with the faults the current sheet asks for.
//
// Every exchange (ENQ, '?' CR, DC2 'r' DC1 or ESC "QSTS" CR) takes the next
// sheet off the stack, whether the host then reads its marks or not; with the
// stack empty the reader reports no paper.
//
// Replies without faults (C = the sheet's columns, n = the columns asked for;
// six mark bits ride in a byte as 0x40 + bits, lowest bit the lowest line):
//   type 0      ENQ -> 2 bytes per column x C, CR             no paper: "S" CR
//   type 1      '?' CR -> '0'                                 no paper: '5'
//               DLE 'C' CR b CR -> 3 hex digits per column x 10b (top bit line 1)
//   2 6 7 8 10 11  '?' CR -> ACK first for 8 and 10, then '0'  no paper: '5' ('B' for 7, 10)
//               '?' 'F' CR -> '0';  DC3 "R04" CR -> nothing
//               DLE "E001nnn" CR -> per column a character per marked line ('A' = line 1
//               for type 2, else '0'), CR; n columns
//   type 3      ENQ -> 4 bytes per column for lines 1..24, then for 25..48, x 70, CR
//   type 4      DC2 'r' DC1 -> per column 'a' and 48 levels ('0', marked 'F';
//               runs of 4+ as NAK 0x40+length level) x C, CR LF   no paper: CR LF
//   5 9         ESC "QSTS" CR -> CR, '0', "000000", flags 0x03, "00", CR
//                                                      no paper: flags 0x02
//               ESC "HOPR L" CR, ESC "HOPR U" CR -> CR
//               ESC "READ" CR -> CR, 8 bytes per column x C, CR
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
  bool close_after = false;   // the device closes once `bytes` are sent
  bool unplug_after = false;  // the device goes away once `bytes` are sent
  bool run_on = false;        // `bytes` are sent whole even when the host speaks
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
