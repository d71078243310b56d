// The upload files of every card kind are saved the same way: proposed in the
// last folder used (tallyo.ini "velmor_csv_file_path", else "VELMOR" in the
// program folder), chosen in the save dialog, written through TextFileWriter,
// and the chosen folder remembered. The kinds differ in the file name, the
// lines and the completion notice.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_path.h"
#include "core/files.h"

namespace tallyo {

// The upload folder, created (one level) when it is the program's "VELMOR"
// folder and missing. Ends without a separator.
FilePath UploadFolder();

// "_20110502_1435.CSV": the date and time part that ends every upload file name.
std::string UploadFileNameEnding(const std::tm& local_time);

// The local time now, for file names.
std::tm LocalTimeNow();

// Asks for the file, proposing `file_name` (CP949) in `folder`, writes it
// through `write_lines` and remembers its folder. The chosen path when the
// whole file reached the disk; nothing when the dialog was cancelled or the
// write failed (the writer has said why).
std::optional<FilePath> SaveUploadFile(const FilePath& folder, std::string_view file_name,
                                       const std::function<void(TextFileWriter&)>& write_lines);

// The save button of a reading screen holding `card_count` cards: the upload
// folder is made ready, the file saved as SaveUploadFile does and the user
// told "<file>\n\n위 파일에 <count> <unit> 저장 완료" (unit "명", "과목").
// True when the screen is to be reset: saved, or nothing to save; false when
// the dialog was cancelled or the write failed, and the cards stay.
bool SaveCardsAsUploadFile(int card_count, std::string_view file_name, std::string_view unit,
                           const std::function<void(TextFileWriter&)>& write_lines);

}  // namespace tallyo
