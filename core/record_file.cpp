/*
 * Reads and writes fixed-size records of CARD.CFG by number over a C stdio handle. Open leaves the
 * file ready for both reading and writing; each read or write seeks to the record's offset first.
 * The free functions wrap a single access in Open, the read or write, and Close on the shared
 * CardConfig object.
 */
#include "core/record_file.h"

#include <cerrno>
#include <cstring>

#include "core/cp949.h"
#include "core/files.h"
#include "core/messages.h"

namespace tallyo {

void RecordFile::Open() {
  // Any handle already open is closed first, so calling Open again never leaves an old handle
  // behind.
  Close();
  // "w+b" would empty a file, so it is used only when the file is absent.
  const char* mode = IsFilePresent(name_) ? "r+b" : "w+b";
  handle_ = OpenSystemFile(name_, mode);
  if (handle_) return;
  // errno is saved right away, before building the message can change it.
  int error = errno;
  std::string text = name_.UserText() +
                     " 파일 열기 실패\n\n1. 해당 파일이 있는지 확인\n\n2. 해당 파일의 "
                     "등록정보(속성)에 '읽기전용' 항목이 체크되어 있다면 해제\n\n";
  if (error != 0) text += SystemErrorText(error);
  ShowWarning(text);
}

bool RecordFile::Seek(int n) {
  if (n < 1) return false;
  // Record 1 starts at offset 0; with 300-byte records, record 3 starts at offset 600.
  long offset = static_cast<long>(n - 1) * record_size_;
  return std::fseek(handle_, offset, SEEK_SET) == 0;
}

int RecordFile::ReadRecord(int n) {
  return ReadRecordInto(n, buffer_);
}

int RecordFile::WriteRecord(int n) {
  return WriteRecordFrom(n, buffer_);
}

int RecordFile::ReadRecordInto(int n, uint8_t* buffer) {
  if (!handle_ || !buffer || !Seek(n)) return 0;
  size_t size = static_cast<size_t>(record_size_);
  return std::fread(buffer, 1, size, handle_) == size ? 1 : 0;
}

int RecordFile::WriteRecordFrom(int n, const uint8_t* buffer) {
  if (!handle_ || !buffer || !Seek(n)) return 0;
  size_t size = static_cast<size_t>(record_size_);
  // The flush makes 1 mean the bytes have left the stdio buffer, not just been queued in it.
  bool ok = std::fwrite(buffer, 1, size, handle_) == size && std::fflush(handle_) == 0;
  return ok ? 1 : 0;
}

void RecordFile::Close() {
  if (!handle_) return;
  std::fclose(handle_);
  handle_ = nullptr;
}

uint8_t* CardConfigBuffer() {
  static uint8_t buffer[kRecordSize];
  return buffer;
}

RecordFile& CardConfig() {
  // Built on first use; ReadRecord and WriteRecord on this object fill and write the shared
  // CardConfigBuffer.
  static RecordFile file(FilePath(), kRecordSize, CardConfigBuffer());
  return file;
}

void ReadLayoutRecord(uint8_t* buffer, int n) {
  RecordFile& file = CardConfig();
  file.Open();
  // When Open fails there is no handle, so the read returns 0 and the caller's buffer keeps what
  // it held.
  file.ReadRecordInto(n, buffer);
  file.Close();
}

int WriteLayoutRecord(const uint8_t* buffer, int n) {
  RecordFile& file = CardConfig();
  file.Open();
  int result = file.WriteRecordFrom(n, buffer);
  file.Close();
  return result;
}

}  // namespace tallyo
