// Files of the program: presence tests, opening with the standard failure
// message, and text files with CR LF line ends whose writes are checked.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_path.h"

namespace tallyo {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FILE* OpenSystemFile(const FilePath& path, const char* mode);
// Creates one folder; true when it exists afterwards.
bool CreateFolder(const FilePath& path);
// Renames `from` over `to`.
bool ReplaceFile(const FilePath& from, const FilePath& to);
void RemoveFile(const FilePath& path);

// True when the file can be opened for binary reading.
bool IsFilePresent(const FilePath& path);
// True when the folder exists.
bool IsFolderPresent(const FilePath& path);

// Opens path with a stdio mode ("rt", "wt", "rb", ...). On failure shows the
// standard message (action word "만들기" for modes with 'w', else "열기")
// and returns nothing.
FilePtr OpenFileReporting(const FilePath& path, const char* mode);

// The lines of a text, split at LF with a CR before it dropped; a last line
// without a line end counts too.
std::vector<std::string> SplitLines(std::string_view text);

// The whole content of an open file, from its current position.
std::string ReadAll(FILE* file);

// The lines of a text file, CR LF and LF alike, without their line ends;
// nothing (after the standard message) when it cannot be opened.
std::optional<std::vector<std::string>> ReadTextFileLines(const FilePath& path);

// Writes a text file: every "\n" given becomes CR LF. Every failure on the way
// (open, write, flush, close) is reported to the user once; `Finish` says
// whether the whole file reached the disk, and only then may a caller show a
// completion notice.
//
// With kReplaceWhenComplete the text goes to a new file beside `path`, which
// only a complete, flushed write renames over `path`: a failure on the way
// leaves the old file as it was (and removes the new one).
enum class WriteMode { kInPlace, kReplaceWhenComplete };

class TextFileWriter {
 public:
  explicit TextFileWriter(FilePath path, WriteMode mode = WriteMode::kInPlace);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // False when the file could not be created (the message was shown).
  bool Open();
  void Write(std::string_view text);
  // Flushes and closes; false (after a message) when anything failed.
  bool Finish();

 private:
  bool OpenReplacement();
  void ReportWriteFailure(int error);

  FilePath path_;
  WriteMode mode_;
  // The new file beside path_ while it is being written (replace mode).
  FilePath replacement_;
  FilePtr file_;
  int error_ = 0;
};

// The whole text of `content` as a file at `path` through TextFileWriter.
bool WriteTextFile(const FilePath& path, std::string_view content,
                   WriteMode mode = WriteMode::kInPlace);

}  // namespace tallyo
