// The read routines of the six reader protocol families. Each makes the
// reader feed one sheet, puts its marks into the column buffer and returns
// the OmrRead result: >= 0 on success, a negative code with a text in msg
// (at least kMessageSize bytes) on failure.
#pragma once

#include <cstdint>

namespace varnel {

int32_t ReadEnq12(int column_count, char* msg);                      // type 0
int32_t ReadHex12(int column_count, char* msg);                      // type 1
int32_t ReadLineList(int reader_type, int column_count, char* msg);  // 2, 6, 7, 8, 10, 11
int32_t ReadEnq48(int column_count, char* msg);                      // type 3
int32_t ReadLevelRuns(int column_count, char* msg);                  // type 4
int32_t ReadEscBlock(int reader_type, int column_count, char* msg);  // 5, 9

}  // namespace varnel
