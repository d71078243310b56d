// driver_bench: prints the figures of the reader driver.
//
//  1. Per protocol family, the time OmrRead takes for one sheet from a reader
//     simulator that answers at once, as a fraction of the time the same
//     exchange takes from a simulator paced at 38400 baud (10 bits a byte),
//     which is the wire time of the reply. Goal: under 1 %.
//  2. The processor time OmrRead uses while it waits for a silent reader, as
//     a fraction of the wall time of the wait. Goal: under 2 %.
//  3. Per protocol family, the processor time OmrRead uses while replies
//     stream in from a simulator paced at 38400 baud byte by byte (the worst
//     case: a pseudo-terminal passes each byte on alone), as a fraction of
//     the wall time, with the wake-ups (voluntary context switches) per
//     sheet. The simulator is a process of its own, so only the driver
//     counts. Goal: under 1 %.
//  4. Time per OmrPosLin and per OmrHanComb call.
//
// Options: --streaming-only runs part 3 alone; --sheets N sheets per family
// in part 3 (default 10).
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "support/reader_simulator.h"
#include "tools/sheet_file/sheet_file.h"
#include "varnel.h"

namespace {

using tallyo::Sheet;
using tallyo::testing::ReaderSimulator;

constexpr int kSheetsPerFamily = 20;

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// Half the cells marked in a pattern that keeps the replies of the
// compressing readers long.
Sheet DenseSheet(int columns) {
  Sheet sheet;
  sheet.columns = columns;
  for (int column = 1; column <= columns; ++column) {
    for (int line = 1; line <= 48; ++line) {
      if ((column + line) % 2 == 0) sheet.Mark(column, line);
    }
  }
  return sheet;
}

// Mean seconds per OmrRead over `sheets` sheets.
double SecondsPerSheet(int reader_type, int columns, int sheets, int baud) {
  std::vector<Sheet> stack(sheets, DenseSheet(columns));
  ReaderSimulator reader(reader_type, stack, 1, baud);
  if (OmrOpen(VARNEL_CALLER_ID, reader_type, reader.port_code(), 2, 0, 1, 0) != 0) return -1;
  OmrCheckTiming(0);
  char message[VARNEL_MESSAGE_SIZE];
  const double start = Seconds(CLOCK_MONOTONIC);
  for (int i = 0; i < sheets; ++i) {
    if (OmrRead(columns, message) < 0) {
      std::fprintf(stderr, "type %d: read failed\n", reader_type);
      OmrClose();
      return -1;
    }
  }
  const double elapsed = Seconds(CLOCK_MONOTONIC) - start;
  OmrClose();
  return elapsed / sheets;
}

struct Family {
  const char* name;
  int reader_type;
  int columns;
};
const Family kFamilies[] = {
    {"ReadEnq12 (type 0)", 0, 140},
    {"ReadHex12 (type 1)", 1, 140},
    {"ReadLineList (type 6)", 6, 140},
    {"ReadLineList (type 7)", 7, 140},
    {"ReadEnq48 (type 3, 70 columns)", 3, 70},
    {"ReadLevelRuns (type 4)", 4, 140},
    {"ReadEscBlock (type 5)", 5, 140},
};

void ReadTimes() {
  std::printf("Sheet read time, unpaced, as a fraction of the wire time at 38400 baud\n");
  for (const Family& family : kFamilies) {
    const double unpaced = SecondsPerSheet(family.reader_type, family.columns, kSheetsPerFamily, 0);
    const double wire = SecondsPerSheet(family.reader_type, family.columns, 1, 38400);
    std::printf("  %-32s %8.3f ms per sheet, wire %8.1f ms: %6.3f %%\n", family.name, unpaced * 1e3,
                wire * 1e3, 100 * unpaced / wire);
  }
}

long VoluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

void StreamingProcessorUse(int sheets) {
  std::printf("Processor time while replies stream in at 38400 baud, byte by byte (%d sheets)\n",
              sheets);
  for (const Family& family : kFamilies) {
    std::vector<Sheet> stack(sheets, DenseSheet(family.columns));
    ReaderSimulator reader(family.reader_type, stack, 1, 38400);
    if (OmrOpen(VARNEL_CALLER_ID, family.reader_type, reader.port_code(), 2, 0, 1, 0) != 0) {
      std::fprintf(stderr, "type %d: open failed\n", family.reader_type);
      continue;
    }
    OmrCheckTiming(0);
    char message[VARNEL_MESSAGE_SIZE];
    const long switches_start = VoluntarySwitches();
    const double wall_start = Seconds(CLOCK_MONOTONIC);
    const double cpu_start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    int failed = 0;
    for (int i = 0; i < sheets; ++i) {
      if (OmrRead(family.columns, message) < 0) ++failed;
    }
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
    const double wall = Seconds(CLOCK_MONOTONIC) - wall_start;
    const long switches = VoluntarySwitches() - switches_start;
    OmrClose();
    std::printf(
        "  %-32s %7.1f ms per sheet, %6.3f ms processor per sheet: %6.3f %%, %5ld wake-ups "
        "per sheet%s\n",
        family.name, wall * 1e3 / sheets, cpu * 1e3 / sheets, 100 * cpu / wall, switches / sheets,
        failed > 0 ? " (READS FAILED)" : "");
  }
}

void SilentWait() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
  setenv("VARNEL_COM1", ptsname(master), 1);
  OmrOpen(VARNEL_CALLER_ID, 0, 0, 2, 0, 1, 0);  // type 0: three-second byte timeout
  char message[VARNEL_MESSAGE_SIZE];
  const double wall_start = Seconds(CLOCK_MONOTONIC);
  const double cpu_start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  const int result = OmrRead(10, message);
  const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
  const double wall = Seconds(CLOCK_MONOTONIC) - wall_start;
  OmrClose();
  close(master);
  unsetenv("VARNEL_COM1");
  std::printf("Waiting on a silent reader (result %d): %.3f s wall, %.3f ms processor: %.4f %%\n",
              result, wall, cpu * 1e3, 100 * cpu / wall);
}

void MarkFunctionTimes() {
  // A full sheet in the buffer, so the runs find marks.
  SecondsPerSheet(5, 140, 1, 0);
  constexpr int kCalls = 2000000;
  volatile uint32_t sink = 0;
  double start = Seconds(CLOCK_MONOTONIC);
  for (int i = 0; i < kCalls; ++i)
    sink = sink + static_cast<uint32_t>(OmrPosLin(i % 140 + 1, 1, 10, 1));
  const double pos_lin = (Seconds(CLOCK_MONOTONIC) - start) / kCalls;
  char text[4];
  start = Seconds(CLOCK_MONOTONIC);
  for (int i = 0; i < kCalls; ++i)
    sink = sink + static_cast<uint32_t>(OmrHanComb(text, i % 19, i % 21, i % 20 - 1));
  const double han_comb = (Seconds(CLOCK_MONOTONIC) - start) / kCalls;
  std::printf("OmrPosLin (10 cells): %.1f ns per call\n", pos_lin * 1e9);
  std::printf("OmrHanComb: %.1f ns per call\n", han_comb * 1e9);
}

}  // namespace

int main(int argc, char** argv) {
  VarnelSetErrorBoxHandler([](const char* title, const char*) {
    std::fprintf(stderr, "unexpected error box: %s\n", title);
  });
  bool streaming_only = false;
  int streaming_sheets = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--streaming-only") == 0) {
      streaming_only = true;
    } else if (std::strcmp(argv[i], "--sheets") == 0 && i + 1 < argc) {
      streaming_sheets = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--streaming-only] [--sheets N]\n", argv[0]);
      return 2;
    }
  }
  if (!streaming_only) {
    ReadTimes();
    SilentWait();
  }
  StreamingProcessorUse(streaming_sheets);
  if (!streaming_only) MarkFunctionTimes();
  return 0;
}
