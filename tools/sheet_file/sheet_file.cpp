/*
 * Reads and writes the text form of a list of sheets. ParseSheets works line by line: outside a
 * sheet only "sheet N" is accepted; inside one, rows of '1' and '.' fill lines from 1 downward,
 * "end" closes the sheet, and any other line is parsed by ParseDirective as a fault through the
 * kDirectives table. FormatSheets and FormatDirective write the same grammar back, so the output
 * parses again. EscapeBytes and UnescapeBytes carry fault bytes as one word without spaces. The
 * file functions wrap these with file input and output, and `sheets` is replaced only after a
 * whole parse succeeds.
 */
#include "sheet_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tallyo {
namespace {

struct DirectiveName {
  FaultKind kind;
  const char* name;
};
// One table serves both directions: parsing looks up names, and formatting looks up kinds.
constexpr DirectiveName kDirectives[] = {
    {FaultKind::kStatus, "status"},   {FaultKind::kNoPaper, "nopaper"},
    {FaultKind::kSilence, "silence"}, {FaultKind::kClose, "close"},
    {FaultKind::kGarbage, "garbage"}, {FaultKind::kReply, "reply"},
    {FaultKind::kColumns, "columns"}, {FaultKind::kLong, "long"},
    {FaultKind::kLevel, "level"},     {FaultKind::kUnplug, "unplug"},
    {FaultKind::kRunOn, "runon"},
};

struct TargetName {
  FaultTarget target;
  const char* name;
};
constexpr TargetName kTargets[] = {
    {FaultTarget::kData, "data"},
    {FaultTarget::kStatus, "status"},
    {FaultTarget::kDetail, "detail"},
    {FaultTarget::kHopper, "hopper"},
};

// Gives "?" for a kind missing from the table; TargetWord does the same for targets.
const char* DirectiveWord(FaultKind kind) {
  for (const auto& d : kDirectives)
    if (d.kind == kind) return d.name;
  return "?";
}

const char* TargetWord(FaultTarget target) {
  for (const auto& t : kTargets)
    if (t.target == target) return t.name;
  return "?";
}

// Stream extraction splits on any whitespace, so a blank line gives no words.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// A whole decimal number within [low, high].
bool ParseNumber(const std::string& word, int low, int high, int& value) {
  // At most 9 digits keeps the result below 10^9, inside int. Signs are rejected, leading zeros
  // are allowed, and `value` is left untouched on failure.
  if (word.empty() || word.size() > 9) return false;
  int result = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
  }
  if (result < low || result > high) return false;
  value = result;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr int kMaxFaultLength = 1000000;

// Parses the words of one directive line into `fault`; false with `error`.
bool ParseDirective(const std::vector<std::string>& words, Fault& fault, std::string& error) {
  // words is never empty here because ParseSheets skips lines without words.
  const std::string& name = words[0];
  bool known = false;
  for (const auto& d : kDirectives)
    if (name == d.name) fault.kind = d.kind, known = true;
  if (!known) {
    error = "unknown directive or row \"" + name + "\"";
    return false;
  }
  size_t next = 1;
  // Takes the next unread word, or null when the line has run out.
  auto argument = [&]() -> const std::string* {
    return next < words.size() ? &words[next++] : nullptr;
  };
  switch (fault.kind) {
    case FaultKind::kStatus:
    case FaultKind::kReply: {
      const std::string* word = argument();
      // The bytes must unescape to at least one byte.
      if (!word || !UnescapeBytes(*word, fault.bytes)) {
        error = name + " needs one word of bytes (\\xHH, \\r, \\n, \\e, \\s, \\\\)";
        return false;
      }
      break;
    }
    case FaultKind::kNoPaper:
    case FaultKind::kRunOn:
      break;
    case FaultKind::kSilence:
    case FaultKind::kClose:
    case FaultKind::kUnplug:
      // "after N" is optional; without it `number` keeps the Fault's own value.
      if (next < words.size() && words[next] == "after") {
        ++next;
        const std::string* word = argument();
        if (!word || !ParseNumber(*word, 0, kMaxFaultLength, fault.number)) {
          error = name + " after needs a byte count";
          return false;
        }
      }
      break;
    case FaultKind::kGarbage:
    case FaultKind::kLong: {
      const std::string* word = argument();
      // Garbage and long need at least one byte.
      if (!word || !ParseNumber(*word, 1, kMaxFaultLength, fault.number)) {
        error = name + " needs a byte count of 1.." + std::to_string(kMaxFaultLength);
        return false;
      }
      break;
    }
    case FaultKind::kColumns: {
      const std::string* word = argument();
      if (!word || !ParseNumber(*word, 0, 999, fault.number)) {
        error = "columns needs a count of 0..999";
        return false;
      }
      break;
    }
    case FaultKind::kLevel: {
      const std::string* word = argument();
      // Exactly one hexadecimal digit of either case, stored as 0..15.
      if (!word || word->size() != 1 || HexDigit((*word)[0]) < 0) {
        error = "level needs one hexadecimal digit";
        return false;
      }
      fault.number = HexDigit((*word)[0]);
      break;
    }
  }
  // "at TARGET" can only follow the directive's own arguments. A missing or unknown target word is
  // an error.
  if (next < words.size() && words[next] == "at") {
    ++next;
    const std::string* word = argument();
    bool found = false;
    for (const auto& t : kTargets)
      if (word && *word == t.name) fault.at = t.target, found = true;
    if (!found) {
      error = name + " at needs data, status, detail or hopper";
      return false;
    }
  }
  // Any word left over is an error; e.g. "close after 5 at status x" fails on "x".
  if (next < words.size()) {
    error = "unexpected \"" + words[next] + "\" after " + name;
    return false;
  }
  return true;
}

// Emits only words ParseDirective accepts. A number of 0 writes no "after", and the data target
// writes no "at".
std::string FormatDirective(const Fault& fault) {
  std::string line = DirectiveWord(fault.kind);
  switch (fault.kind) {
    case FaultKind::kStatus:
    case FaultKind::kReply:
      line += " " + EscapeBytes(fault.bytes);
      break;
    case FaultKind::kNoPaper:
    case FaultKind::kRunOn:
      break;
    case FaultKind::kSilence:
    case FaultKind::kClose:
    case FaultKind::kUnplug:
      if (fault.number > 0) line += " after " + std::to_string(fault.number);
      break;
    case FaultKind::kGarbage:
    case FaultKind::kLong:
    case FaultKind::kColumns:
      line += " " + std::to_string(fault.number);
      break;
    case FaultKind::kLevel:
      line += " ";
      // Masking with 15 keeps the index inside the digit table.
      line += "0123456789ABCDEF"[fault.number & 15];
      break;
  }
  if (fault.at != FaultTarget::kData) line += std::string(" at ") + TargetWord(fault.at);
  return line;
}

}  // namespace

// The output contains no whitespace, so it survives SplitWords as one word; e.g. CR, 0x01, space
// becomes "\r\x01\s".
std::string EscapeBytes(const std::string& bytes) {
  std::string word;
  for (unsigned char c : bytes) {
    if (c == '\\') {
      word += "\\\\";
    } else if (c == '\r') {
      word += "\\r";
    } else if (c == '\n') {
      word += "\\n";
    } else if (c == 0x1B) {
      word += "\\e";
    } else if (c == ' ') {
      word += "\\s";
    } else if (c > ' ' && c < 0x7F) {
      word += static_cast<char>(c);
    } else {
      char hex[5];
      // The buffer holds a backslash, 'x', two hex digits and the terminator.
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      word += hex;
    }
  }
  return word;
}

bool UnescapeBytes(const std::string& word, std::string& bytes) {
  // Fails on a trailing backslash, a \x without two hex digits, an unknown escape, or an empty
  // result; `bytes` is cleared first either way.
  bytes.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '\\') {
      bytes += word[i];
      continue;
    }
    if (++i == word.size()) return false;
    switch (word[i]) {
      case '\\':
        bytes += '\\';
        break;
      case 'r':
        bytes += '\r';
        break;
      case 'n':
        bytes += '\n';
        break;
      case 'e':
        bytes += '\x1B';
        break;
      case 's':
        bytes += ' ';
        break;
      case 'x': {
        // Two more characters are needed after 'x', at i+1 and i+2.
        if (i + 2 >= word.size()) return false;
        int high = HexDigit(word[i + 1]);
        int low = HexDigit(word[i + 2]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return !bytes.empty();
}

std::string FormatSheets(const std::vector<Sheet>& sheets) {
  std::string text = "# sheet file: rows are lines 1..48, characters columns 1..140, 1 = marked\n";
  for (const Sheet& sheet : sheets) {
    text += "sheet " + std::to_string(sheet.columns) + "\n";
    for (const Fault& fault : sheet.faults) text += FormatDirective(fault) + "\n";
    int last_line = 0;
    int width = sheet.columns;
    for (int c = 1; c <= kSheetColumns; ++c) {
      for (int l = 1; l <= kSheetLines; ++l) {
        if (!sheet.IsMarked(c, l)) continue;
        if (l > last_line) last_line = l;
        if (c > width) width = c;
      }
    }
    for (int l = 1; l <= last_line; ++l) {
      std::string row;
      for (int c = 1; c <= width; ++c) row += sheet.IsMarked(c, l) ? '1' : '.';
      text += row + "\n";
    }
    text += "end\n";
  }
  return text;
}

bool ParseSheets(const std::string& text, std::vector<Sheet>& sheets, std::string& error) {
  std::vector<Sheet> parsed;
  bool in_sheet = false;
  int rows = 0;
  int line_number = 0;
  std::istringstream in(text);
  std::string line;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(line_number) + ": " + what;
    return false;
  };
  // Trailing CR, spaces and tabs are removed so files with CR LF endings parse.
  while (std::getline(in, line)) {
    ++line_number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    std::vector<std::string> words = SplitWords(line);
    // A first word starting with '#' makes the line a comment, inside or outside a sheet.
    if (words.empty() || words[0][0] == '#') continue;
    if (!in_sheet) {
      if (words[0] != "sheet") return fail("expected \"sheet <columns>\"");
      Sheet sheet;
      // Needs exactly two words and a count of 1..kSheetColumns.
      if (words.size() != 2 || !ParseNumber(words[1], 1, kSheetColumns, sheet.columns))
        return fail("a sheet needs a column count of 1..140");
      parsed.push_back(sheet);
      in_sheet = true;
      rows = 0;
      continue;
    }
    const std::string& first = words[0];
    // Rows are recognised by their first character; a line starting otherwise goes to the
    // directive parser and fails as an unknown directive or row.
    if (first[0] == '1' || first[0] == '.') {
      if (words.size() != 1) return fail("a row holds only '1' and '.'");
      if (++rows > kSheetLines) return fail("more than 48 rows");
      if (first.size() > static_cast<size_t>(kSheetColumns))
        return fail("a row is longer than 140 columns");
      // Character c of the row is column c+1; a shorter row leaves the rest of the line unmarked.
      for (size_t c = 0; c < first.size(); ++c) {
        if (first[c] == '1')
          parsed.back().marks[c][rows - 1] = true;
        else if (first[c] != '.')
          return fail("a row holds only '1' and '.'");
      }
      continue;
    }
    if (first == "end") {
      if (words.size() != 1) return fail("unexpected words after end");
      in_sheet = false;
      continue;
    }
    Fault fault;
    std::string what;
    if (!ParseDirective(words, fault, what)) return fail(what);
    // Faults keep their file order, which matters in Answer, where the last reply or garbage fault
    // wins.
    parsed.back().faults.push_back(fault);
  }
  // On any failure `sheets` keeps its old contents.
  if (in_sheet) return fail("the last sheet has no \"end\"");
  sheets = std::move(parsed);
  return true;
}

bool WriteSheetFile(const std::string& path, const std::vector<Sheet>& sheets) {
  // Binary mode writes "\n" unchanged; a failed open or write shows in the stream's state after
  // close.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << FormatSheets(sheets);
  out.close();
  return !out.fail();
}

bool ReadSheetFile(const std::string& path, std::vector<Sheet>& sheets, std::string& error) {
  // Reads the whole file into memory before parsing, and puts the path in front of any parse
  // error.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open sheet file " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!ParseSheets(text.str(), sheets, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

}  // namespace tallyo
