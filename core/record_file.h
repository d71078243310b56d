// CARD.CFG: a headerless binary file of 300-byte records, record n at offset
// (n - 1) * 300. Used only in short open - read/write - close sequences.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/file_path.h"

namespace tallyo {

constexpr int kRecordSize = 300;

class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(FilePath name, int record_size, uint8_t* buffer)
      : name_(std::move(name)), record_size_(record_size), buffer_(buffer) {}
  ~RecordFile() { Close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const FilePath& name() const { return name_; }
  void set_name(FilePath name) { name_ = std::move(name); }
  uint8_t* buffer() const { return buffer_; }
  bool is_open() const { return handle_ != nullptr; }

  // Opens the file for update, creating it when missing; on failure shows
  // the standard message and stays without a handle.
  void Open();
  // Reads record n into the buffer: 1 when the whole record was there. A
  // record beyond the end leaves the buffer (a partial one fills its bytes).
  int ReadRecord(int n);
  // Writes the buffer as record n, extending a shorter file with zero bytes.
  int WriteRecord(int n);
  // The same with the caller's buffer of one record's size; the file's own
  // buffer, which others share, stays as it is.
  int ReadRecordInto(int n, uint8_t* buffer);
  int WriteRecordFrom(int n, const uint8_t* buffer);
  void Close();

 private:
  bool Seek(int n);

  FilePath name_;
  int record_size_ = kRecordSize;
  uint8_t* buffer_ = nullptr;
  FILE* handle_ = nullptr;
};

// The one CARD.CFG record file and its shared buffer.
RecordFile& CardConfig();
uint8_t* CardConfigBuffer();

// Reads record n of CARD.CFG into the caller's 300-byte buffer.
void ReadLayoutRecord(uint8_t* buffer, int n);
// Writes the caller's 300-byte buffer as record n of CARD.CFG; 1 on success.
int WriteLayoutRecord(const uint8_t* buffer, int n);

}  // namespace tallyo
