// Status tables: how a reader's status character maps to a result code and
// its text ("...(%s)", formatted with the character as ShowBytes shows it).
#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel {

struct StatusRow {
  char status;
  int32_t code;
  const char* text;
};

// The table the '?' readers of types 1, 2, 6, 8 and 11 share.
extern const StatusRow kDigitStatuses[5];

template <size_t N>
const StatusRow* FindStatus(const StatusRow (&table)[N], int status) {
  for (const StatusRow& row : table) {
    if (row.status == status) return &row;
  }
  return nullptr;
}

// Writes the row's text, or "리더 오류입니다(%s)" without a row, and returns the code.
int32_t FailStatus(const StatusRow* row, int status, char* msg);

}  // namespace varnel
