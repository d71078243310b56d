// A program folder shared by a group of users (the installed package's): the
// files and folders the program writes in it stay writable for the group, so
// every user of the workstation keeps using the same configuration files and
// upload folder.
#pragma once

#include "core/file_path.h"

namespace tallyo {

// When `folder` is group-writable, the files and folders the program makes
// from now on are readable and writable by their group (the folder's, which a
// set-group-ID folder passes on); otherwise nothing changes.
void ShareNewFilesLikeFolder(const FilePath& folder);

}  // namespace tallyo
