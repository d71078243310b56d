/*
 * Turns comma-separated text into a `CsvTable` and back. `ParseCsv` cuts the text at LF, drops a
 * CR before the LF, and hands each line to `ParseLine`, which cuts it at commas outside quoted
 * fields. The first unclosed quote stops reading, and the rows already read are thrown away.
 * `CsvField` and `CsvLine` quote cells so that a written row reads back as the same cells.
 */
#include "core/csv_table.h"

#include <algorithm>

namespace tallyo {

// 0 for a table without rows.
size_t CsvTable::ColumnCount() const {
  size_t count = 0;
  for (const CsvRow& row : rows) count = std::max(count, row.size());
  return count;
}

namespace {

// Line numbers start at 1.
std::string LineText(size_t line) {
  return std::to_string(line) + "번째 줄: ";
}

// Reads one line (without its line end) into `row`; false with `error` set
// when a quoted field is not closed on the line.
bool ParseLine(std::string_view line, size_t line_number, CsvRow& row, std::string& error) {
  size_t pos = 0;
  // Each pass reads one cell, up to and including its comma.
  while (true) {
    std::string cell;
    // Only a quote as the field's first byte opens a quoted field; a quote later in a field is
    // plain text, so a"b stays a"b.
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      while (true) {
        if (pos >= line.size()) {
          error = LineText(line_number) + "큰따옴표(\")로 시작한 칸이 닫히지 않았습니다";
          return false;
        }
        if (line[pos] == '"') {
          // A doubled quote inside the field is one quote: "a""b" reads as a"b.
          if (pos + 1 < line.size() && line[pos + 1] == '"') {
            cell.push_back('"');
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        cell.push_back(line[pos++]);
      }
      // Anything between the closing quote and the next comma belongs to the
      // cell too: kept rather than lost.
    }
    size_t comma = line.find(',', pos);
    size_t end = comma == std::string_view::npos ? line.size() : comma;
    // After a closed quote this appends any text before the comma: "a"b,c gives the cells ab and
    // c.
    cell.append(line.substr(pos, end - pos));
    row.push_back(std::move(cell));
    // A line without a comma ends with its last cell. An empty line is one empty cell, and a
    // trailing comma adds a final empty cell: "a," gives a and "".
    if (comma == std::string_view::npos) return true;
    pos = comma + 1;
  }
}

}  // namespace

CsvReadResult ParseCsv(std::string_view text) {
  CsvReadResult result;
  // Only a text with no bytes at all is refused here; "\n" reads as one row holding one empty
  // cell.
  if (text.empty()) {
    result.error = "빈 파일입니다 (읽을 줄이 없음)";
    return result;
  }
  size_t start = 0;
  size_t line_number = 0;
  // A final LF adds no empty row, because `start` then reaches the end: "a\nb\n" gives 2 rows.
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::string_view line = text.substr(start, end - start);
    // A CR is dropped only before an LF; a last line without a line end keeps its trailing CR
    // inside its last cell.
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_number;
    CsvRow row;
    if (!ParseLine(line, line_number, row, result.error)) {
      // Rows read before the broken line are cleared, so on error the table is empty.
      result.table.rows.clear();
      return result;
    }
    result.table.rows.push_back(std::move(row));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return result;
}

std::optional<std::string> TooFewRowsOrColumns(const CsvTable& table, size_t min_columns) {
  // An empty table is always refused. With `min_columns` 5 and a longest line of 3, the message
  // names 5 and 3.
  if (!table.rows.empty() && table.ColumnCount() >= min_columns) return std::nullopt;
  return "줄 또는 칸이 너무 적습니다: " + std::to_string(min_columns) +
         "칸 이상인 줄이 없습니다 (가장 긴 줄 " + std::to_string(table.ColumnCount()) + "칸)";
}

std::string CsvField(std::string_view cell) {
  // These are the cases `ParseLine` would not read back as the same cell: a leading quote opens a
  // quoted field, a comma splits the field, and a CR before the line end would be dropped.
  bool quote = !cell.empty() && cell.front() == '"';
  quote = quote || cell.find_first_of(",\r") != std::string_view::npos;
  if (!quote) return std::string(cell);
  std::string field = "\"";
  for (char c : cell) {
    // Every quote is doubled: the cell a,"b becomes "a,""b".
    if (c == '"') field.push_back('"');
    field.push_back(c);
  }
  field.push_back('"');
  return field;
}

// No cells gives "", which reads back as one empty cell.
std::string CsvLine(const CsvRow& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line.push_back(',');
    line += CsvField(cells[i]);
  }
  return line;
}

}  // namespace tallyo
