// The system calls the safe writes are made of, each with its retries and
// its error, shared by the ways a file is written.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <system_error>

// The errno of the call that just failed, as an error value that can never
// pass for success.
std::error_code LastError();

// Closes `fd`; the earlier step's error, else the error of closing (where a
// delayed write error of some file systems shows).
std::error_code CloseKeeping(int fd, std::error_code error);

// Writes all of `bytes` to `fd`, retrying short writes and interruptions.
std::error_code WriteAll(int fd, std::string_view bytes);

// The same at `offset`, whatever the file's own offset.
std::error_code WriteAllAt(int fd, std::string_view bytes, off_t offset);

// Copies the first `size` bytes of `from` over the start of `to`; a file
// that turns out shorter fails (EIO) rather than give a short copy.
std::error_code CopyContent(int from, int to, off_t size);

// The directory part of a path ("." for a bare name) and its last part.
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

// Flushes a directory, so that a name given or changed in it lasts.
std::error_code SyncDirectory(const std::string& dir);

// A new unnamed file in `dir` (O_TMPFILE), open for reading and writing,
// mode 0600: if the program dies before it is named, nothing of it is left.
// -1 with errno on failure.
int OpenUnnamed(const std::string& dir);

// Whether OpenUnnamed failed only because the file system or the kernel has
// no unnamed files, so that a named temporary file is the way instead.
bool LacksUnnamedFiles(int error);

// Gives the unnamed file `fd` the name `path`; EEXIST when it is taken.
std::error_code NameUnnamed(int fd, const std::string& path);

// Gives it a name not taken yet: `prefix` and six random letters or digits,
// returned in `path`.
std::error_code NameUnnamedFresh(int fd, const std::string& prefix, std::string& path);
