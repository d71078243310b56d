/*
 * Maps reader types onto command families and recognises each family's commands by the tail of the
 * received stream. Feed appends each byte to a buffer that keeps at most the last 32 bytes, then
 * asks Recognise whether the buffer now ends in a command. After a match it clears the buffer, so
 * the same bytes cannot complete a second command. Recognise looks only at the buffer's end, so
 * noise before a command does no harm.
 */
#include "reader_commands.h"

namespace tallyo::sim {
namespace {

constexpr char kEnq = 0x05;
constexpr char kCr = 0x0D;
constexpr char kDle = 0x10;
constexpr char kDc1 = 0x11;
constexpr char kDc2 = 0x12;
constexpr char kDc3 = 0x13;
constexpr char kEsc = 0x1B;

// Longest command (DLE 'C' CR nnn CR) with room to spare; older bytes are
// noise that can no longer be part of a command.
constexpr size_t kPendingLimit = 32;

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits of `text` ending just before position `end` (exclusive) that start
// right after `lead`; -1 if the text does not have that shape.
int NumberAfter(const std::string& text, size_t end, const std::string& lead, size_t max_digits) {
  // Walks back over at most max_digits digits. For example, with DLE 'C' CR '1' '2' CR, end 5 and
  // lead DLE 'C' CR, start stops at 3, the lead matches at 0, and the value is 12. A longer digit
  // run leaves a digit where the lead should begin, so the result is -1.
  size_t start = end;
  while (start > 0 && IsDigit(text[start - 1]) && end - start < max_digits) --start;
  if (start == end || start < lead.size()) return -1;
  if (text.compare(start - lead.size(), lead.size(), lead) != 0) return -1;
  int value = 0;
  for (size_t i = start; i < end; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

// Any type not listed, out-of-range values included, falls to kLineList.
Family FamilyOf(int reader_type) {
  switch (reader_type) {
    case 0:
      return Family::kEnq12;
    case 1:
      return Family::kHex12;
    case 3:
      return Family::kEnq48;
    case 4:
      return Family::kLevelRuns;
    case 5:
    case 9:
      return Family::kEscBlock;
    default:
      return Family::kLineList;  // 2, 6, 7, 8, 10, 11
  }
}

// Types 0 and 1 give 12 and type 2 gives 24. Every other value, negative ones included, gives 48.
int LinesOf(int reader_type) {
  if (reader_type == 0 || reader_type == 1) return 12;
  if (reader_type == 2) return 24;
  return 48;
}

bool CommandReader::Feed(unsigned char byte, Command& command) {
  pending_ += static_cast<char>(byte);
  if (pending_.size() > kPendingLimit) pending_.erase(0, pending_.size() - kPendingLimit);
  if (!Recognise(command)) return false;
  pending_.clear();
  return true;
}

bool CommandReader::Recognise(Command& command) const {
  const std::string& p = pending_;
  // Clearing command keeps fields from an earlier call out of this one. p is never empty here,
  // because Feed has just appended a byte, so p.back() is valid.
  command = Command{};
  switch (family_) {
    case Family::kEnq12:
    case Family::kEnq48:
      command.kind = CommandKind::kData;
      command.starts_exchange = true;
      return p.back() == kEnq;
    case Family::kLevelRuns:
      command.kind = CommandKind::kData;
      command.starts_exchange = true;
      return EndsWith(p, std::string{kDc2, 'r', kDc1});
    case Family::kHex12:
      if (p.back() != kCr) return false;
      if (EndsWith(p, "?\r")) {
        command.kind = CommandKind::kStatus;
        command.starts_exchange = true;
        return true;
      }
      command.kind = CommandKind::kData;
      // For this family, count is the number of blocks the host asked for after DLE 'C' CR.
      command.count = NumberAfter(p, p.size() - 1, std::string{kDle, 'C', kCr}, 3);
      return command.count >= 0;
    case Family::kLineList:
      if (p.back() != kCr) return false;
      if (EndsWith(p, "?\r")) {
        command.kind = CommandKind::kStatus;
        command.starts_exchange = true;
        return true;
      }
      if (EndsWith(p, "?F\r")) {
        command.kind = CommandKind::kDetail;
        return true;
      }
      if (EndsWith(p, std::string{kDc3, 'R', '0', '4', kCr})) {
        command.kind = CommandKind::kRelease;
        return true;
      }
      command.kind = CommandKind::kData;
      command.count = NumberAfter(p, p.size() - 1, std::string{kDle, 'E', '0', '0', '1'}, 3);
      // With three digits, the lead's DLE sits exactly at size minus 9. With fewer digits, a
      // second DLE would be needed before the lead, so in practice three digits are required.
      return command.count >= 0 && p.size() >= 9 && p[p.size() - 9] == kDle;
    case Family::kEscBlock:
      if (p.back() != kCr) return false;
      if (EndsWith(p, std::string{kEsc} + "QSTS\r")) {
        command.kind = CommandKind::kStatus;
        command.starts_exchange = true;
        return true;
      }
      if (EndsWith(p, std::string{kEsc} + "HOPR L\r") ||
          EndsWith(p, std::string{kEsc} + "HOPR U\r")) {
        command.kind = CommandKind::kHopper;
        return true;
      }
      // kData is set before the match; on a miss Recognise returns false and Feed ignores command.
      command.kind = CommandKind::kData;
      return EndsWith(p, std::string{kEsc} + "READ\r");
  }
  // Reached only for a family value outside the enum.
  return false;
}

}  // namespace tallyo::sim
