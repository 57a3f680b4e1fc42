// Replacing a file without ever destroying the previous one.
#pragma once

#include <string>
#include <string_view>

// Writes `bytes` as the whole new content of `path`. A regular file (or a
// path that does not exist yet) is written to a temporary file in the same
// directory, flushed to disk and renamed over the old one, keeping the old
// file's permissions and, where the user may, its owner and group; a
// symbolic link has its target replaced. A write-protected file is refused.
// A device or a pipe is written directly, and the program's own open files
// named as paths ("/dev/stdout", "/dev/fd/N") where they already lead. True
// when every step succeeded; on failure the old file is as it was and no
// temporary file is left behind.
bool WriteFileSafely(const std::string& path, std::string_view bytes);

// Reads a file into `bytes`, at most `limit` bytes of it. False when it cannot
// be opened or read. Opening never waits for a writer (a pipe reads as empty);
// a terminal is never read, and a pipe or device that does not reach its end
// within two seconds fails.
bool ReadFileStart(const std::string& path, std::string& bytes, size_t limit);
