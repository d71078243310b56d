// Comma-separated files as the review screens read and write them: one row
// per line, one cell per field. A field that begins with a double quote runs
// to its closing quote, holds commas, and "" inside it stands for one quote.
// Lines end in LF or CR LF; a last line without a line end counts. Bytes are
// kept as they are (the files are code page 949). A quoted field never spans
// lines: the upload files have none, and a quote left open is reported with
// the line it is on instead of swallowing the rest of the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyo {

using CsvRow = std::vector<std::string>;

struct CsvTable {
  std::vector<CsvRow> rows;
  // The number of fields of the longest line.
  size_t ColumnCount() const;
};

struct CsvReadResult {
  CsvTable table;
  // Empty when the whole text was read; otherwise why not, naming the line,
  // and `table` is empty.
  std::string error;
  bool ok() const { return error.empty(); }
};

CsvReadResult ParseCsv(std::string_view text);

// The refusal for a table too small for a screen that needs at least one
// line with `min_columns` fields; nothing when the table is big enough.
std::optional<std::string> TooFewRowsOrColumns(const CsvTable& table, size_t min_columns);

// One cell as a field: in double quotes (inner quotes doubled) when it holds
// a comma, or would otherwise not read back as itself (a leading quote, a
// CR); as it is otherwise.
std::string CsvField(std::string_view cell);

// The cells joined as one line, without a line end.
std::string CsvLine(const CsvRow& cells);

}  // namespace tallyo
