/*
 * Holds the program-wide settings and fills them at start-up. InitSettings must run before the
 * reader settings or BitValue are used. It reads CARD.CFG record 2 through the shared CardConfig
 * buffer, then the tallyo.ini flag.
 */
#include "core/settings.h"

#include <unistd.h>

#include <climits>

#include "core/files.h"
#include "core/ini_file.h"
#include "core/record_file.h"
#include "core/text_helpers.h"

namespace tallyo {

FilePath ProgramFolder;
int SchoolKind = 0;
int BitValue[30];
ReaderSettings Reader;
bool ForceDepartmentOne = false;

FilePath ExecutableFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating NUL, so the length it returns is used to build the string, and
  // one byte of the array is left spare.
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return FilePath("./");
  return FilePath(std::string(path, static_cast<size_t>(length))).Folder();
}

FilePath ProgramPath(std::string_view name) {
  return ProgramFolder + name;
}

int ReadSchoolKind(const FilePath& path) {
  FilePtr file = OpenFileReporting(path, "rt");
  if (!file) return -1;
  char line[100];
  if (!std::fgets(line, sizeof line, file.get())) return -1;
  // Only the first byte is parsed: a line starting "1" gives 1, and one starting with a letter
  // gives 0.
  return LeadingNumber(line, 1);
}

void InitSettings() {
  BitValue[0] = 1;
  // The last entry is 2^29, which still fits in an int.
  for (int i = 1; i < 30; ++i) BitValue[i] = BitValue[i - 1] * 2;

  RecordFile& card_config = CardConfig();
  const uint8_t* record = card_config.buffer();
  card_config.Open();
  // The fields below are taken from the shared buffer; if the read fails, they take whatever bytes
  // the buffer already held.
  card_config.ReadRecord(2);
  Reader.type = record[0];
  Reader.port = record[1];
  Reader.speed = record[2];
  Reader.parity = record[3];
  Reader.data_bits = record[4];
  Reader.stop_bits = record[5];
  // For example, a stored 0 or 15 becomes 5.
  Reader.sensitivity = (record[6] >= 1 && record[6] <= 14) ? record[6] : 5;
  card_config.Close();

  // Leading spaces and zeros still count, so " 1" and "01" both switch it on.
  ForceDepartmentOne = LeadingNumber(ReadConfig("omr_student_one_hakgwa", "0")) == 1;
}

}  // namespace tallyo
