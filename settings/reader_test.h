// The reader test of the settings screen: reads sheets with the reader
// settings as shown (saved or not), counts them and keeps the marks of the
// last sheet shown, so the user can see whether the line settings are right
// and how many timing marks a sheet has. Holds the port only during one run.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "settings/settings_model.h"

namespace tallyo {

enum class ReaderTestMode { kOneSheet = 1, kContinuous = 2, kAutoFeed = 3 };

// Columns the mark grid shows.
constexpr int kTestGridColumns = 99;
constexpr int kTestGridMostLines = 48;

// Lines of a sheet for the reader type position: 12, 24 or 48.
int ReaderTestLines(int reader_type);

class ReaderTest {
 public:
  // Called after the counter or the marks changed, so the screen redraws
  // them at once (the run lets no other event through).
  std::function<void()> on_redraw;

  void ChangeReaderType(int reader_type);
  // `selectors` are the reader selectors in record order; `columns` the
  // timing marks to ask for.
  void TestReader(ReaderTestMode mode, const std::array<int, kReaderSelectorCount>& selectors,
                  int columns);
  void ResetSheetCounter();

  int lines() const { return lines_; }
  int sheet_count() const { return sheet_count_; }
  // "%d 매", or empty after a reset.
  std::string CounterText() const;
  // Mark text of column 1..99, line 1..48: "●" or empty.
  std::string MarkText(int column, int line) const;
  bool IsMarked(int column, int line) const;
  // Grid row 0..lines + 1: "칼럼" on the first and last, else "%2d행" with
  // its line (the highest line at the top).
  std::string RowHeading(int row) const;
  // The line shown in grid row 1..lines.
  int LineOfRow(int row) const { return lines_ - row + 1; }
  // The hint over grid column `column` >= 1, row `row` >= 1: "12칼럼 3행".
  std::string CellHint(int column, int row) const;

 private:
  void ShowTestSheet(int columns);
  void ClearMarks();
  void Redraw() const;

  int lines_ = 12;
  int sheet_count_ = 0;
  bool counter_shown_ = false;
  std::array<std::array<bool, kTestGridMostLines>, kTestGridColumns> marks_{};
};

}  // namespace tallyo
