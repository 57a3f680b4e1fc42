// Replacing a file by a new one made beside it and renamed over it.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <system_error>

// How the replacement ended: the error of the step that failed, and whether
// it was the directory refusing the new file or the rename (a read-only one
// takes no new file, a sticky one lets no file of another user be renamed
// over).
struct TReplacement {
  std::error_code Error;
  bool DirectoryRefused = false;
};

// Writes `bytes` to a new file in the directory of `path`, flushed to disk
// with the old file's (`old`, or none) owner, group and permissions, and
// puts it in the old one's place. The new file has no name until it is
// complete, where the file system allows that; elsewhere it is a hidden
// temporary file (temporary_names.h), removed on failure. A replacement
// that succeeds also removes the temporary files that killed saves of the
// same file left.
TReplacement WriteThroughTemporary(const std::string& path, std::string_view bytes,
                                   const struct stat* old);
