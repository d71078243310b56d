/*
 * Helpers the benchmark programs share: a monotonic clock in seconds, setup of a demo program
 * folder with its settings loaded, reading one sheet through a simulated reader into the driver's
 * column buffer, an estimate of the bytes and seconds a sheet takes on the line, and parsing of
 * "--name value" whole-number options.
 */
#include "bench/support/bench_support.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/record_file.h"
#include "core/settings.h"
#include "support/reader_simulator.h"
#include "tools/demo/demo_program_folder.h"
#include "varnel.h"

namespace tallyo::bench {

double SecondsNow() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool PrepareBenchProgramFolder(const testing::TempFolder& folder) {
  if (!PrepareDemoProgramFolder(folder.path(), 0)) return false;
  // CARD.CFG and SchoolKind are set before InitSettings, so the settings load with this folder's
  // card file and school kind in force.
  CardConfig().set_name(folder.File("CARD.CFG"));
  SchoolKind = 0;
  InitSettings();
  return true;
}

bool ReadIntoColumnBuffer(const Sheet& sheet) {
  // The simulator stays in scope through the open and the read, and OmrClose runs whether the open
  // or the read failed.
  testing::ReaderSimulator simulator(Reader.type, {sheet}, Reader.port + 1);
  char message[VARNEL_MESSAGE_SIZE] = {};
  const bool read = OmrOpen(VARNEL_CALLER_ID, Reader.type, Reader.port, Reader.speed, Reader.parity,
                            Reader.data_bits, Reader.stop_bits) >= 0 &&
                    OmrRead(sheet.columns, message) >= 0;
  OmrClose();
  if (!read) std::printf("decoding: the sheet could not be read\n");
  return read;
}

int LineListWireBytes(const Sheet& sheet) {
  // A fixed 12 bytes, then per column one byte per marked line plus its CR; two columns with 3 and
  // 0 marks give 12 + 4 + 1 = 17.
  int bytes = 2 + 9 + 1;
  for (int column = 1; column <= sheet.columns; ++column) {
    for (int line = 1; line <= kSheetLines; ++line) bytes += sheet.IsMarked(column, line);
    bytes += 1;
  }
  return bytes;
}

double WireSeconds(double bytes) {
  // At 10 bits a byte and 38400 baud, 3840 bytes take one second, so 17 bytes take about 0.0044 s.
  const int bits_per_byte = 10;
  const double baud = 38400;
  return bytes * bits_per_byte / baud;
}

bool ParseIntOptions(int argc, char** argv, std::initializer_list<IntOption> options) {
  // argc must be odd (program name plus whole pairs). atoi gives 0 for non-numeric text, so such a
  // value fails the at-least-1 check, and a repeated name keeps its last value.
  if (argc % 2 != 1) return false;
  for (int i = 1; i + 1 < argc; i += 2) {
    int value = std::atoi(argv[i + 1]);
    if (value < 1) return false;
    auto option = std::find_if(options.begin(), options.end(), [&](const IntOption& o) {
      return std::strcmp(argv[i], o.name) == 0;
    });
    if (option == options.end()) return false;
    *option->value = value;
  }
  return true;
}

}  // namespace tallyo::bench
