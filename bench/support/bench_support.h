// What the benchmark programs share: a monotonic clock, the demo program
// folder in force, the time a sheet takes on the line, and their
// whole-number options.
#pragma once

#include <initializer_list>

#include "support/temp_folder.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::bench {

// Monotonic clock in seconds (<chrono> is out of reach with CP949 literals).
double SecondsNow();

// The demo program folder in `folder` with its reader settings in force and
// no departments. False when it could not be written.
bool PrepareBenchProgramFolder(const testing::TempFolder& folder);

// Reads `sheet` through a reader simulator on the configured port into the
// driver's column buffer, for decoding it again and again; false (after a
// line on standard output) when it could not be read.
bool ReadIntoColumnBuffer(const Sheet& sheet);

// Bytes on the line for one sheet with a line-list reader (the demo's): the
// host's status query and read command, the status byte and one text line
// per column (a character per mark and CR).
int LineListWireBytes(const Sheet& sheet);
// Time `bytes` take on the line at 38400 baud, 10 bits a byte.
double WireSeconds(double bytes);

// A whole-number command-line option of a benchmark ("--cards 30").
struct IntOption {
  const char* name;
  int* value;
};
// Reads "--name value" pairs into the named options (each value at least 1);
// false on an unknown name, a missing value or a value below 1.
bool ParseIntOptions(int argc, char** argv, std::initializer_list<IntOption> options);

}  // namespace tallyo::bench
