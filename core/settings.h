// Global settings, filled at start-up and by InitSettings, read everywhere.
#pragma once

#include <string>

#include "core/file_path.h"

namespace tallyo {

// Folder of the running program, ending in "/". Every file of the program
// lives in or under it.
extern FilePath ProgramFolder;
// 0 middle school, 1 high school (the department fields count only then).
extern int SchoolKind;
// BitValue[i] == 2^i, i = 0..29.
extern int BitValue[30];

struct ReaderSettings {
  int type = 0;
  int port = 0;
  int speed = 0;
  int parity = 0;
  int data_bits = 0;
  int stop_bits = 0;
  int sensitivity = 5;  // 1..14, 5 when the record holds anything else
};
extern ReaderSettings Reader;

// On when tallyo.ini key "omr_student_one_hakgwa" holds 1.
extern bool ForceDepartmentOne;

// The folder of the running executable, ending in "/".
FilePath ExecutableFolder();

// ProgramFolder followed by the file name `name` (CP949).
FilePath ProgramPath(std::string_view name);

// The school kind from the first character of varnel.cfg's first line:
// its digit value (0 for a non-digit), or -1 when no line could be read
// (after OpenFileReporting's message when the file cannot be opened).
int ReadSchoolKind(const FilePath& path);

// Fills BitValue, the reader settings (CARD.CFG record 2) and ForceDepartmentOne.
void InitSettings();

}  // namespace tallyo
