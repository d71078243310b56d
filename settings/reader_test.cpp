/*
 * Runs the reader test: TestReader opens the reader with the shown selectors, reads sheets until
 * the mode or an error ends the run, counts each one and copies each shown sheet's marks into a
 * grid of 99 columns by up to 48 lines. The other methods turn the count and the grid into screen
 * text and call on_redraw after each change.
 */
#include "settings/reader_test.h"

#include <varnel.h>

#include <cstdio>
#include <cstring>

#include "core/messages.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

// A time-out: the reader did not answer, so the settings or cable are wrong.
constexpr char kTimeoutStart[] = "리더에서 문자읽기";

}  // namespace

// Positions 0 and 1 give 12 lines, 2 gives 24, and any other value gives 48.
int ReaderTestLines(int reader_type) {
  if (reader_type == 0 || reader_type == 1) return 12;
  if (reader_type == 2) return 24;
  return 48;
}

void ReaderTest::ChangeReaderType(int reader_type) {
  lines_ = ReaderTestLines(reader_type);
  ClearMarks();
  Redraw();
}

void ReaderTest::TestReader(ReaderTestMode mode,
                            const std::array<int, kReaderSelectorCount>& selectors, int columns) {
  if (OmrOpen(VARNEL_CALLER_ID, selectors[0], selectors[1], selectors[2], selectors[3],
              selectors[4], selectors[5]) < 0) {
    return;
  }
  OmrSensor(selectors[kSensitivitySelector]);
  OmrCheckTiming(0);  // any count of timing marks is welcome here
  int shown = 0;
  for (;;) {
    char message[VARNEL_MESSAGE_SIZE] = {};
    if (OmrRead(columns, message) < 0) {
      // Compares only the message's start, without kTimeoutStart's terminating zero, so a time-out
      // goes to the settings warning and other errors are shown as given.
      if (std::strncmp(message, kTimeoutStart, sizeof kTimeoutStart - 1) == 0) {
        WarnReaderSettings();
      } else {
        Dialogs().ShowMessage(message, "확인", MessageIcon::kWarning);
      }
      break;
    }
    ++sheet_count_;
    counter_shown_ = true;
    Redraw();
    // Auto feed only counts; continuous mode shows each sheet until a read fails; one-sheet mode
    // stops after the first.
    if (mode == ReaderTestMode::kAutoFeed) continue;
    ++shown;
    ShowTestSheet(columns);
    if (mode == ReaderTestMode::kOneSheet) break;
  }
  OmrClose();
  // With no sheet shown in this run, marks from an earlier run are cleared.
  if (shown == 0) {
    ClearMarks();
    Redraw();
  }
}

void ReaderTest::ShowTestSheet(int columns) {
  ClearMarks();
  for (int k = 1; k <= columns && k <= kTestGridColumns; ++k) {
    for (int j = 1; j <= lines_; ++j) {
      // A cell counts as marked when OmrPosCol returns 0 for it.
      marks_[static_cast<size_t>(k - 1)][static_cast<size_t>(j - 1)] = OmrPosCol(k, j, 1, 1) == 0;
    }
  }
  Redraw();
}

void ReaderTest::ResetSheetCounter() {
  sheet_count_ = 0;
  counter_shown_ = false;
  Redraw();
}

std::string ReaderTest::CounterText() const {
  return counter_shown_ ? std::to_string(sheet_count_) + " 매" : std::string();
}

bool ReaderTest::IsMarked(int column, int line) const {
  if (column < 1 || column > kTestGridColumns || line < 1 || line > kTestGridMostLines) {
    return false;
  }
  return marks_[static_cast<size_t>(column - 1)][static_cast<size_t>(line - 1)];
}

std::string ReaderTest::MarkText(int column, int line) const {
  return IsMarked(column, line) ? "●" : "";
}

std::string ReaderTest::RowHeading(int row) const {
  if (row == 0 || row == lines_ + 1) return "칼럼";
  char text[16];
  // With 12 lines, row 1 gives "12행" and row 12 gives " 1행", since %2d pads one-digit lines.
  std::snprintf(text, sizeof text, "%2d행", LineOfRow(row));
  return text;
}

std::string ReaderTest::CellHint(int column, int row) const {
  return std::to_string(column) + "칼럼 " + std::to_string(LineOfRow(row)) + "행";
}

void ReaderTest::ClearMarks() {
  marks_ = {};
}

void ReaderTest::Redraw() const {
  if (on_redraw) on_redraw();
}

}  // namespace tallyo
