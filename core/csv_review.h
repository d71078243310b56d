// What the two review screens of saved upload files share: the grid of a
// file's lines under two header rows, the file asked for and read, the loaded
// state, and saving the lines back over the file without risking it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv_table.h"
#include "core/file_path.h"
#include "core/files.h"

namespace tallyo {

// A header cell, in grid rows and columns.
struct ReviewHeaderCell {
  int row = 0;
  int column = 0;
  int row_span = 1;
  int column_span = 1;
  std::string text;
  friend bool operator==(const ReviewHeaderCell&, const ReviewHeaderCell&) = default;
};

// How a cell is drawn; colours are 0xRRGGBB, nothing for the grid's own.
struct ReviewCellLook {
  std::optional<uint32_t> background;
  std::optional<uint32_t> text_colour;
  bool bold = false;
  bool right_border = false;  // a 1 pixel fuchsia line on the right
};

inline constexpr uint32_t kReviewCyan = 0xBBE3E1;
inline constexpr uint32_t kReviewBlue = 0x0000FF;
inline constexpr int kReviewHeaderRows = 2;

class CsvReview {
 public:
  virtual ~CsvReview() = default;

  // The load button: asks for the file and reads it; true when loaded.
  virtual bool Load() = 0;
  // The delete button on the current cell.
  virtual void DeleteAt(int row, int column) = 0;
  // The save button; true when the file was written.
  virtual bool Save() = 0;
  virtual std::vector<ReviewHeaderCell> HeaderCells() const = 0;
  // Grid column widths in pixels.
  virtual int ColumnWidth(int column) const = 0;
  virtual ReviewCellLook Look(int row, int column) const = 0;
  virtual std::string Hint(int row, int column) const = 0;

  // Grid rows (the two header rows first) and columns.
  int RowCount() const { return kReviewHeaderRows + static_cast<int>(rows_.size()); }
  int ColumnCount() const { return column_count_; }
  // The text of a data cell; "" for header rows and outside the grid.
  const std::string& Cell(int row, int column) const;
  void SetCell(int row, int column, std::string text);

  bool loaded() const { return loaded_; }
  const FilePath& path() const { return path_; }
  // "  불러온 파일 => <file>" once a file is loaded, else "".
  std::string PanelText() const;

 protected:
  // The empty grid: one empty data row of three columns, not loaded.
  void Reset();
  // Asks for a file (the open dialog with `title` in `folder`) and reads it
  // into the grid. Nothing when the dialog was cancelled or the file cannot
  // be opened (the grid stays as it was); otherwise the grid is reset, and
  // false when the reader refused the file (the user has been told why).
  std::optional<bool> AskAndRead(std::string_view title, const FilePath& folder);
  // Refuses the file as it is shown: tells the user `text` and leaves the
  // grid showing its lines, not loaded.
  void Refuse(const std::string& text);
  // `reason` after the name of the file being read, for a refusal.
  std::string AboutFile(const std::string& reason) const;
  // True when some line has `count` fields; refuses the file otherwise.
  bool HasColumns(long count);
  void MarkLoaded();
  // Writes `lines` (each without its line end) over the loaded file.
  bool WriteBack(const std::vector<std::string>& lines);

  std::vector<CsvRow> rows_;
  int column_count_ = 0;
  bool loaded_ = false;
  FilePath path_;
  FilePath read_path_;
};

}  // namespace tallyo
