/*
 * Answers host commands with the bytes a reader of one family would send, drawing sheets from a
 * queue. Answer is the entry point. When a command starts an exchange, Answer takes the next sheet
 * into current_, then builds the plain reply through NormalReply, which hands off to StatusReply
 * or MarksReply. It then bends that reply with the current sheet's faults aimed at the command's
 * target. current_ is cleared both by a new exchange and by a data read. garbage_state_ carries
 * over between calls, so each garbage reply continues the same byte sequence.
 */
#include "simulated_reader.h"

#include "reader_replies.h"

namespace tallyo::sim {
namespace {

constexpr char kCr = 0x0D;
constexpr char kAck = 0x06;

// The fixed block of the ENQ 48-line reader.
constexpr int kEnq48Columns = 70;

// Flag byte of the escape readers' status reply: bit 0 paper present, bit 1
// hopper ready.
constexpr char kEscPaper = 0x01;
constexpr char kEscHopperReady = 0x02;

// Maps a command to the fault target it answers for; every kind without its own case, including
// data, counts as data.
FaultTarget TargetOf(CommandKind kind) {
  switch (kind) {
    case CommandKind::kStatus:
      return FaultTarget::kStatus;
    case CommandKind::kDetail:
      return FaultTarget::kDetail;
    case CommandKind::kHopper:
      return FaultTarget::kHopper;
    default:
      return FaultTarget::kData;
  }
}

// Readers 7 and 10 have their own status characters.
bool HasLetterStatus(int type) {
  return type == 7 || type == 10;
}
// Readers 8 and 10 send one byte ahead of their status character.
bool SendsLeadByte(int type) {
  return type == 8 || type == 10;
}

}  // namespace

// Keeps the exact type beside its family because some replies differ inside a family: the lead
// byte, the letter status, the line-list base character and line count.
SimulatedReader::SimulatedReader(int reader_type, std::vector<Sheet> sheets)
    : type_(reader_type), family_(FamilyOf(reader_type)) {
  Load(std::move(sheets));
}

// Replaces the whole queue and drops any sheet in progress, so the next exchange starts from the
// first new sheet.
void SimulatedReader::Load(std::vector<Sheet> sheets) {
  stack_.assign(sheets.begin(), sheets.end());
  current_.reset();
}

// Returns the first fault of that kind on the current sheet whatever its target, or null when no
// sheet is in the reader.
const Fault* SimulatedReader::FindFault(FaultKind kind) const {
  if (!current_) return nullptr;
  for (const Fault& fault : current_->faults)
    if (fault.kind == kind) return &fault;
  return nullptr;
}

// Each byte comes from one linear congruential step; the byte is bits 16..23 of the new 32-bit
// state.
std::string SimulatedReader::Garbage(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so the step never overflows.
    garbage_state_ = garbage_state_ * 1103515245u + 12345u;
    bytes += static_cast<char>(garbage_state_ >> 16);
  }
  return bytes;
}

Reply SimulatedReader::Answer(const Command& command) {
  // A new exchange discards the previous sheet even if its marks were never read; with the queue
  // empty, current_ stays empty and the replies report no paper.
  if (command.starts_exchange) {
    current_.reset();
    if (!stack_.empty()) {
      current_ = std::move(stack_.front());
      stack_.pop_front();
    }
  }
  // Release gets no bytes and no faults.
  if (command.kind == CommandKind::kRelease) return {};

  Reply reply;
  reply.bytes = NormalReply(command);
  if (current_) {
    FaultTarget target = TargetOf(command.kind);
    // Replacement pass: only faults aimed at this command's target count, and a later reply or
    // garbage fault overwrites an earlier one.
    for (const Fault& fault : current_->faults) {
      if (fault.at != target) continue;
      if (fault.kind == FaultKind::kReply) reply.bytes = fault.bytes;
      if (fault.kind == FaultKind::kGarbage) reply.bytes = Garbage(fault.number);
    }
    // Runs after replacement so cuts and flags apply to substituted bytes too; e.g. "garbage 10"
    // with "silence after 4" sends 4 of the 10 garbage bytes.
    for (const Fault& fault : current_->faults) {
      if (fault.at != target) continue;
      bool cut = fault.kind == FaultKind::kSilence || fault.kind == FaultKind::kClose ||
                 fault.kind == FaultKind::kUnplug;
      // resize only ever shortens; "after 0" sends nothing at all.
      if (cut && reply.bytes.size() > static_cast<size_t>(fault.number))
        reply.bytes.resize(fault.number);
      if (fault.kind == FaultKind::kClose) reply.close_after = true;
      if (fault.kind == FaultKind::kUnplug) reply.unplug_after = true;
      if (fault.kind == FaultKind::kRunOn) reply.run_on = true;
    }
  }
  // A sheet's marks are sent once.
  if (command.kind == CommandKind::kData) current_.reset();
  return reply;
}

// No paper wins over a status fault: no paper is set when there is no sheet or the sheet has a
// nopaper fault.
std::string SimulatedReader::StatusReply(const Sheet* sheet) const {
  const Fault* status = FindFault(FaultKind::kStatus);
  bool no_paper = !sheet || FindFault(FaultKind::kNoPaper);
  switch (family_) {
    case Family::kEnq12:
    case Family::kEnq48:
      // Gives "S" CR without paper, the fault's bytes then CR with a status fault, and a bare CR
      // when the sheet is ready.
      return (no_paper ? std::string("S") : status ? status->bytes : std::string()) + kCr;
    case Family::kLevelRuns:
      // Sends a bare CR LF both when the sheet is ready and when there is no paper; only a status
      // fault adds bytes before it.
      return (no_paper || !status ? std::string() : status->bytes) + "\r\n";
    case Family::kHex12:
    case Family::kLineList: {
      // Sends one status character, after an ACK for types 8 and 10. bytes[0] always exists
      // because UnescapeBytes rejects empty byte words.
      std::string reply = SendsLeadByte(type_) ? std::string(1, kAck) : std::string();
      if (no_paper)
        reply += HasLetterStatus(type_) ? 'B' : '5';
      else
        reply += status ? status->bytes[0] : '0';
      return reply;
    }
    case Family::kEscBlock: {
      char state = '0';
      // With paper the flags are 0x03 (paper and hopper ready); without paper they are 0x02.
      char flags = no_paper ? kEscHopperReady : kEscPaper | kEscHopperReady;
      if (!no_paper && status) {
        state = status->bytes[0];
        // A second status byte replaces the flags outright, so "\x30\x00" reports state '0' with
        // no paper and no hopper.
        if (status->bytes.size() > 1) flags = status->bytes[1];
      }
      // Acknowledge the command, then the status: state byte first, flags eighth.
      return std::string{kCr, state} + "000000" + flags + "00" + kCr;
    }
  }
  return {};
}

// sheet_ready is false when the sheet has any status or nopaper fault, whatever that fault's
// target.
std::string SimulatedReader::NormalReply(const Command& command) const {
  const Sheet* sheet = current_ ? &*current_ : nullptr;
  bool sheet_ready = sheet && !FindFault(FaultKind::kStatus) && !FindFault(FaultKind::kNoPaper);
  switch (command.kind) {
    case CommandKind::kStatus:
      return StatusReply(sheet);
    case CommandKind::kDetail: {
      const Fault* status = FindFault(FaultKind::kStatus);
      // Detail is the second byte of the status fault, or "0" when there is none.
      return status && status->bytes.size() > 1 ? status->bytes.substr(1, 1) : "0";
    }
    case CommandKind::kHopper:
      return std::string(1, kCr);
    case CommandKind::kRelease:
      return {};
    case CommandKind::kData:
      break;
  }
  // ENQ and level-run readers answer their one command with a status when
  // they cannot feed the sheet.
  if (family_ == Family::kEnq12 || family_ == Family::kEnq48 || family_ == Family::kLevelRuns) {
    if (!sheet_ready) return StatusReply(sheet);
  } else if (!sheet) {
    return {};  // marks asked for without a sheet in the reader: no answer
  }
  return MarksReply(command, *sheet);
}

// A columns fault overrides the column count for every family. A long fault sets the padded
// length, and 0 means no padding.
std::string SimulatedReader::MarksReply(const Command& command, const Sheet& sheet) const {
  const Fault* columns_fault = FindFault(FaultKind::kColumns);
  const Fault* long_fault = FindFault(FaultKind::kLong);
  const Fault* level_fault = FindFault(FaultKind::kLevel);
  int length = long_fault ? long_fault->number : 0;
  auto columns = [&](int natural) { return columns_fault ? columns_fault->number : natural; };
  switch (family_) {
    case Family::kEnq12:
      return Enq12Marks(sheet, columns(sheet.columns), length) + kCr;
    case Family::kEnq48:
      return Enq48Marks(sheet, columns(kEnq48Columns), length) + kCr;
    case Family::kHex12:
      // Asks for ten columns per unit of the command's count; a count of 3 gives 30 columns.
      return Hex12Marks(sheet, columns(command.count * 10), length);
    case Family::kLineList:
      // Type 2 numbers lines from 'A'; the other line-list types start at '0'.
      return LineListMarks(sheet, columns(command.count), type_ == 2 ? 'A' : '0', LinesOf(type_),
                           length);
    case Family::kLevelRuns: {
      // The level fault's digit picks the marked-level character; without it, 15 gives 'F'.
      char level = "0123456789ABCDEF"[level_fault ? level_fault->number : 15];
      return LevelRunsMarks(sheet, columns(sheet.columns), level, length) + "\r\n";
    }
    case Family::kEscBlock:
      // Wraps the block in CR on both sides.
      return kCr + EscBlockMarks(sheet, columns(sheet.columns), length) + kCr;
  }
  return {};
}

}  // namespace tallyo::sim
