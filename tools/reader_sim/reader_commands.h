// The commands a simulated reader understands, recognised in the byte
// stream it receives from its host.
#pragma once

#include <string>

namespace tallyo::sim {

// The six ways readers talk on the line; reader types 0..11 map onto them.
enum class Family { kEnq12, kHex12, kLineList, kEnq48, kLevelRuns, kEscBlock };

Family FamilyOf(int reader_type);
// Mark lines a reader of this type delivers per column: 12, 24 or 48.
int LinesOf(int reader_type);

enum class CommandKind {
  kStatus,   // '?' CR, ESC "QSTS" CR
  kDetail,   // '?' 'F' CR
  kData,     // the command that feeds a sheet and returns its marks
  kHopper,   // ESC "HOPR L" CR, ESC "HOPR U" CR
  kRelease,  // DC3 "R04" CR (no reply)
};

struct Command {
  CommandKind kind = CommandKind::kData;
  bool starts_exchange = false;  // the first command a host sends for each sheet
  int count = -1;                // blocks (DLE 'C') or columns (DLE "E001nnn") the host asked for
};

// Collects received bytes and recognises commands at their last byte. Bytes
// that form no command of the family are ignored.
class CommandReader {
 public:
  explicit CommandReader(Family family) : family_(family) {}

  // True when `byte` completes a command, which is then in `command`.
  bool Feed(unsigned char byte, Command& command);
  void Reset() { pending_.clear(); }

 private:
  bool Recognise(Command& command) const;

  Family family_;
  std::string pending_;
};

}  // namespace tallyo::sim
