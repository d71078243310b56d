// Sheet files: a stack of OMR sheets as plain text. The reader simulator
// (tools/reader_sim) feeds them one per exchange (a read and the status
// queries before it); tests and the card generator write them through this
// library.
//
// Format (ASCII; LF or CR LF line ends; blank lines and lines starting with
// '#' are ignored everywhere):
//
//   sheet 35                 begins a sheet with 35 timing marks (columns), 1..140
//   silence after 3          fault directives of this sheet, one per line (below)
//   1.........1..            one row per mark line, lines 1, 2, 3, ... in order
//   ..1                      (at most 48): character i is column i, '1' marked,
//   .                        '.' not; a row may be shorter than the sheet and
//   end                      the rows may stop early: the rest is unmarked
//
// A sheet's columns are the columns its reader sends, except for readers that
// are told a count (types 1, 2, 6, 7, 8, 10, 11 send what the host asks for,
// unmarked beyond the sheet) and type 3 (always a block of 70).
//
// Directives name the bytes of the reply they change. <bytes> is one word:
// printable characters stand for themselves, and \xHH, \r, \n, \e (ESC), \s
// (space) and \\ for the bytes they name. [at <command>] picks the reply the
// directive applies to: "data" (the reply that carries the marks; the
// default), "status" (the status query), "detail" ('?' 'F' of the
// line-list readers) or "hopper" (the hopper commands of the escape readers).
//
//   status <bytes>           the reader reports this status instead of the
//                            sheet: the reply word of the ENQ readers ("FEE"),
//                            the status character of the '?' readers ("2"; for
//                            readers that answer '?' 'F', a second byte is that
//                            answer), the line of the level-run reader, or
//                            status byte 1 and flag byte 8 of the escape
//                            readers ("0\x11" = double feed)
//   nopaper                  the reader's "no paper" status, as for an empty stack
//   silence [after <k>] [at <command>]   the reply stops after k bytes (default 0)
//   close [after <k>] [at <command>]     the device closes after k bytes of the
//                                        reply, and reader-sim ends
//   unplug [after <k>] [at <command>]    the device goes away after k bytes of
//                                        the reply, as an unplugged cable; it
//                                        comes back under the same name when
//                                        reader-sim is told "plug"
//   runon [at <command>]     the reply is sent to its end even when the host
//                            speaks meanwhile, as a reader that does not
//                            listen while it sends (with "columns", a reader
//                            that sends more than it was asked for)
//   garbage <count> [at <command>]       the reply is <count> pseudo-random bytes
//   reply <bytes> [at <command>]         the reply is exactly these bytes
//   columns <k>              the data reply carries k columns (0..999) whatever
//                            the sheet or the command says
//   long <length>            the data reply is padded with unmarked filler to
//                            <length> bytes (to exceed a receive buffer)
//   level <hex digit>        darkness level of marked cells for the level-run
//                            reader (default F; unmarked cells are 0)
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tallyo {

inline constexpr int kSheetColumns = 140;
inline constexpr int kSheetLines = 48;

enum class FaultKind {
  kStatus,
  kNoPaper,
  kSilence,
  kClose,
  kGarbage,
  kReply,
  kColumns,
  kLong,
  kLevel,
  kUnplug,
  kRunOn
};

// The reader command whose reply a fault changes.
enum class FaultTarget { kData, kStatus, kDetail, kHopper };

struct Fault {
  Fault() = default;
  // {FaultKind::kNoPaper}, {FaultKind::kStatus, "FEE"}, {FaultKind::kSilence, "", 4},
  // {FaultKind::kSilence, "", 0, FaultTarget::kStatus}
  Fault(FaultKind kind, std::string bytes = {}, int number = 0, FaultTarget at = FaultTarget::kData)
      : kind(kind), bytes(std::move(bytes)), number(number), at(at) {}

  FaultKind kind = FaultKind::kSilence;
  std::string bytes;  // kStatus, kReply
  int number = 0;     // after k (kSilence, kClose, kUnplug), count, columns, length, level
  FaultTarget at = FaultTarget::kData;
};

struct Sheet {
  int columns = kSheetColumns;
  std::array<std::array<bool, kSheetLines>, kSheetColumns> marks{};  // [column-1][line-1]
  std::vector<Fault> faults;

  // 1-based, as the reader counts columns and lines.
  void Mark(int column, int line) { marks[column - 1][line - 1] = true; }
  bool IsMarked(int column, int line) const { return marks[column - 1][line - 1]; }
};

std::string FormatSheets(const std::vector<Sheet>& sheets);
// On bad text: false, and `error` names the line and what is wrong with it.
bool ParseSheets(const std::string& text, std::vector<Sheet>& sheets, std::string& error);

bool WriteSheetFile(const std::string& path, const std::vector<Sheet>& sheets);
bool ReadSheetFile(const std::string& path, std::vector<Sheet>& sheets, std::string& error);

// The one-word notation of <bytes> above, both ways.
std::string EscapeBytes(const std::string& bytes);
bool UnescapeBytes(const std::string& word, std::string& bytes);

}  // namespace tallyo
