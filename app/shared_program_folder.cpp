/*
 * Lets the group read and write new files when the program folder is group-writable.
 */
#include "app/shared_program_folder.h"

#include <sys/stat.h>

namespace tallyo {

void ShareNewFilesLikeFolder(const FilePath& folder) {
  struct stat status;
  if (::stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IWGRP) == 0) return;
  // umask can only be read by setting it; a mask of 022 becomes 002.
  const mode_t mask = ::umask(0);
  ::umask(mask & ~S_IRWXG);
}

}  // namespace tallyo
