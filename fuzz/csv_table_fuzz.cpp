// libFuzzer target for the CSV reader: any bytes are read without a crash, a
// hang or a read out of bounds, and every row it gives back is written as a
// line that reads back as that same row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/csv_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tallyo::CsvReadResult result = tallyo::ParseCsv(text);
  if (!result.ok()) {
    if (!result.table.rows.empty()) std::abort();
    return 0;
  }
  for (const tallyo::CsvRow& row : result.table.rows) {
    tallyo::CsvReadResult back = tallyo::ParseCsv(tallyo::CsvLine(row) + "\r\n");
    if (!back.ok() || back.table.rows.size() != 1 || back.table.rows[0] != row) std::abort();
  }
  return 0;
}
