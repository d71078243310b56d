/*
 * Wraps the stdio and POSIX file calls for `FilePath`s, and `OpenFileReporting` adds the standard
 * warning on failure. `TextFileWriter` needs `Open`, any number of `Write` calls, then `Finish`.
 * The first write error is kept in `error_`, later writes do nothing, and `Finish` reports it
 * once. In replace mode the text goes to a `mkstemp` file beside the path. That file is renamed
 * over the path only after flush, sync and close succeed; otherwise it is removed, by `Finish` or
 * by the destructor.
 */
#include "core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/cp949.h"
#include "core/messages.h"

namespace tallyo {

FILE* OpenSystemFile(const FilePath& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool CreateFolder(const FilePath& path) {
  // `mkdir` fails when the folder already exists, which still counts as success; a plain file at
  // that path gives false.
  return ::mkdir(path.c_str(), 0777) == 0 || IsFolderPresent(path);
}

bool ReplaceFile(const FilePath& from, const FilePath& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void RemoveFile(const FilePath& path) {
  std::remove(path.c_str());
}

bool IsFilePresent(const FilePath& path) {
  // Present means openable for reading, so an existing file without read permission counts as
  // absent.
  FilePtr file(OpenSystemFile(path, "rb"));
  return file != nullptr;
}

bool IsFolderPresent(const FilePath& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

// "rt"/"wt" are Windows text modes; stdio here has no such flag, the line
// ends are handled by the readers and writers themselves.
std::string StdioMode(const char* mode) {
  std::string result;
  // "rt" becomes "r" and "wt" becomes "w".
  for (const char* p = mode; *p; ++p) {
    if (*p != 't') result.push_back(*p);
  }
  return result;
}

void ReportOpenFailure(const FilePath& path, const char* mode, int error) {
  const char* action = std::strchr(mode, 'w') ? "만들기" : "열기";
  std::string text = path.UserText() + " 파일 " + action +
                     " 실패\n\n1. 해당 파일의 등록정보(속성)에 '읽기전용' 항목이 체크되어 "
                     "있다면 해제\n\n2. 디스크 여유공간이 충분한지 확인 (드라이브/폴더에 쓰기 "
                     "가능해야 함)\n\n3. 파일 이름에 특수문자가 포함되어 있는지 확인 => / : * ? "
                     "\" < > |\n\n";
  // With `errno` 0, no system text is added.
  if (error != 0) text += SystemErrorText(error);
  ShowWarning(text);
}

}  // namespace

FilePtr OpenFileReporting(const FilePath& path, const char* mode) {
  FilePtr file(OpenSystemFile(path, StdioMode(mode).c_str()));
  if (file) return file;
  // `errno` is taken at once, before the message code can change it.
  ReportOpenFailure(path, mode, errno);
  return nullptr;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    // Unlike `ParseCsv`, this drops a CR on a last line without LF too: "a\r\nb\r" gives a and b.
    // An empty text gives no lines.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string ReadAll(FILE* file) {
  std::string content;
  char buffer[8192];
  // The loop stops at end of file and at a read error alike, so a read error yields the bytes read
  // so far.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
  return content;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const FilePath& path) {
  FilePtr file = OpenFileReporting(path, "rt");
  if (!file) return std::nullopt;
  return SplitLines(ReadAll(file.get()));
}

TextFileWriter::TextFileWriter(FilePath path, WriteMode mode)
    : path_(std::move(path)), mode_(mode) {}

TextFileWriter::~TextFileWriter() {
  // Opened but never finished: the new file is not the file asked for.
  file_.reset();
  if (!replacement_.empty()) RemoveFile(replacement_);
}

bool TextFileWriter::Open() {
  if (mode_ == WriteMode::kReplaceWhenComplete) return OpenReplacement();
  file_ = OpenFileReporting(path_, "wt");
  return file_ != nullptr;
}

bool TextFileWriter::OpenReplacement() {
  // `mkstemp` replaces XXXXXX with characters that make a new name in the same folder, so the
  // final rename stays on one file system.
  std::string name = path_.native() + ".XXXXXX";
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    ReportOpenFailure(path_, "wt", errno);
    return false;
  }
  replacement_ = FilePath(name);
  // mkstemp makes the file private; it gets the old file's permissions, or
  // those a new file would get.
  struct stat old_info;
  mode_t permissions;
  if (::stat(path_.c_str(), &old_info) == 0) {
    // Keeps the permission, setuid, setgid and sticky bits of the old file.
    permissions = old_info.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is set and put back at once; a mask of 022
    // gives 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    permissions = 0666 & ~mask;
  }
  ::fchmod(fd, permissions);
  file_.reset(::fdopen(fd, "wb"));
  if (!file_) {
    int error = errno;
    ::close(fd);
    RemoveFile(replacement_);
    replacement_ = FilePath();
    ReportOpenFailure(path_, "wt", error);
    return false;
  }
  return true;
}

void TextFileWriter::Write(std::string_view text) {
  if (!file_ || error_ != 0) return;
  size_t start = 0;
  // The `<=` lets a text ending in "\n" write its CR LF and then stop on an empty piece. "a\nb"
  // becomes a, CR LF, b, and an empty text writes nothing.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!piece.empty() && std::fwrite(piece.data(), 1, piece.size(), file_.get()) != piece.size()) {
      // A short write may leave `errno` at 0; EIO is recorded then so that `error_` is never 0
      // after a failure.
      error_ = errno ? errno : EIO;
      return;
    }
    if (end == std::string_view::npos) break;
    if (std::fwrite("\r\n", 1, 2, file_.get()) != 2) {
      error_ = errno ? errno : EIO;
      return;
    }
    start = end + 1;
  }
}

bool TextFileWriter::Finish() {
  if (!file_) return false;
  // Released so that a second `Finish` returns false without a second message, and the destructor
  // finds nothing to close.
  FILE* file = file_.release();
  if (error_ == 0 && std::fflush(file) != 0) error_ = errno ? errno : EIO;
  // EINVAL means the file cannot be synced at all, which is not counted as a failure.
  if (error_ == 0 && ::fsync(fileno(file)) != 0 && errno != EINVAL) error_ = errno;
  // `fclose` runs even after an earlier error, so the stream is always freed.
  if (std::fclose(file) != 0 && error_ == 0) error_ = errno ? errno : EIO;
  if (!replacement_.empty()) {
    // The rename happens only when everything before it succeeded; after any failure the new file
    // is removed and the old one stays as it was.
    if (error_ == 0 && !ReplaceFile(replacement_, path_)) error_ = errno ? errno : EIO;
    if (error_ != 0) RemoveFile(replacement_);
    replacement_ = FilePath();
  }
  if (error_ != 0) {
    ReportWriteFailure(error_);
    return false;
  }
  return true;
}

void TextFileWriter::ReportWriteFailure(int error) {
  ShowWarning(path_.UserText() +
              " 파일 쓰기 실패\n\n디스크 여유공간이 충분한지 확인 (드라이브/폴더에 쓰기 "
              "가능해야 함)\n\n" +
              SystemErrorText(error));
}

bool WriteTextFile(const FilePath& path, std::string_view content, WriteMode mode) {
  TextFileWriter writer(path, mode);
  if (!writer.Open()) return false;
  writer.Write(content);
  return writer.Finish();
}

}  // namespace tallyo
