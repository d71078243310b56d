/*
 * Keeps the shared grid state of the review screens. `rows_` holds the file's data lines under
 * `kReviewHeaderRows` header rows, so grid row 2 is data row 0. `AskAndRead` fills `rows_` from
 * the chosen file and pads every row to `column_count_`. A subclass then checks the grid with
 * `HasColumns` and either calls `Refuse` or `MarkLoaded`. `MarkLoaded` copies `read_path_` into
 * `path_`, and `WriteBack` later writes over that path.
 */
#include "core/csv_review.h"

#include <algorithm>

#include "core/messages.h"
#include "core/user_dialogs.h"

namespace tallyo {

const std::string& CsvReview::Cell(int row, int column) const {
  // A static empty string, so the returned reference stays valid for header rows and for cells
  // outside the grid.
  static const std::string kEmpty;
  int data_row = row - kReviewHeaderRows;
  if (data_row < 0 || data_row >= static_cast<int>(rows_.size()) || column < 0 ||
      column >= column_count_) {
    return kEmpty;
  }
  return rows_[static_cast<size_t>(data_row)][static_cast<size_t>(column)];
}

// Writes to header rows or outside the grid are dropped, with the same bounds test as `Cell`.
void CsvReview::SetCell(int row, int column, std::string text) {
  int data_row = row - kReviewHeaderRows;
  if (data_row < 0 || data_row >= static_cast<int>(rows_.size()) || column < 0 ||
      column >= column_count_) {
    return;
  }
  rows_[static_cast<size_t>(data_row)][static_cast<size_t>(column)] = std::move(text);
}

std::string CsvReview::PanelText() const {
  // Shows `path_`, which only `MarkLoaded` sets, so the name of a refused file never appears here.
  return loaded_ ? "  불러온 파일 => " + path_.UserText() : std::string();
}

void CsvReview::Reset() {
  // Three columns is also the minimum that `AskAndRead` gives a read file.
  rows_.assign(1, CsvRow(3));
  column_count_ = 3;
  loaded_ = false;
  path_ = FilePath();
}

std::optional<bool> CsvReview::AskAndRead(std::string_view title, const FilePath& folder) {
  FileDialogRequest request;
  request.title = std::string(title);
  request.filter = "CSV Files (*.csv);;All Files (*)";
  request.default_extension = "csv";
  request.folder = folder;
  std::optional<FilePath> chosen = Dialogs().AskOpenFile(request);
  if (!chosen) return std::nullopt;
  FilePtr file(OpenSystemFile(*chosen, "rb"));
  if (!file) return std::nullopt;
  std::string text = ReadAll(file.get());
  // The file is closed before parsing, since only the bytes are needed from here on.
  file.reset();

  // The reset comes only after a file has been opened, so a cancelled dialog or an unopenable file
  // leaves the previous grid showing.
  Reset();
  // Set before parsing so that `AboutFile` names this file in any refusal that follows.
  read_path_ = *chosen;
  CsvReadResult result = ParseCsv(text);
  if (!result.ok()) {
    ShowNotice(AboutFile(result.error));
    return false;
  }
  // The width is the longest line, but never below 3: lines of 2 and 5 fields give 5, and lines of
  // 1 field give 3.
  column_count_ = std::max<int>(3, static_cast<int>(result.table.ColumnCount()));
  rows_ = std::move(result.table.rows);
  // `column_count_` is at least every row's size, so this only pads short lines with empty cells
  // and never cuts one.
  for (CsvRow& row : rows_) row.resize(static_cast<size_t>(column_count_));
  return true;
}

void CsvReview::Refuse(const std::string& text) {
  ShowNotice(text);
  loaded_ = false;
}

std::string CsvReview::AboutFile(const std::string& reason) const {
  return read_path_.UserText() + "\n\n" + reason;
}

// All rows are padded to `column_count_`, so the table's longest line equals `column_count_`,
// which is below `count` here. The optional is therefore always set: with 5 columns and a `count`
// of 7, the message names 7 and 5.
bool CsvReview::HasColumns(long count) {
  if (count <= column_count_) return true;
  CsvTable table{rows_};
  Refuse(AboutFile(*TooFewRowsOrColumns(table, static_cast<size_t>(count))));
  return false;
}

void CsvReview::MarkLoaded() {
  loaded_ = true;
  // Only here does `path_` take the read file, so `WriteBack` writes over the file that was
  // accepted.
  path_ = read_path_;
}

bool CsvReview::WriteBack(const std::vector<std::string>& lines) {
  // The replacing mode leaves the loaded file as it was if the save fails; each "\n" added below
  // becomes CR LF in the writer.
  TextFileWriter writer(path_, WriteMode::kReplaceWhenComplete);
  if (!writer.Open()) return false;
  for (const std::string& line : lines) writer.Write(line + "\n");
  return writer.Finish();
}

}  // namespace tallyo
