// Replacing a file without ever destroying the previous one.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

// How long a pipe or device may take to reach its end when read, or to take
// all of a write. The desktop must not freeze on one that never does; a
// command in a script waits for a slow producer or consumer (a decompressor,
// a remote copy) as any filter does.
enum class TStreamWait { Bounded, UntilEnd };

// Writes `bytes` as the whole new content of `path`; true when every step
// succeeded. On failure the old file is as it was (but in the one case that
// TWriteFailure::KeptCopy names) and no temporary file is left behind.
// - A regular file, or a path that does not exist yet, is written to a new
//   file in the same directory, flushed to disk and renamed over the old
//   one, keeping the old file's permissions and, where the user may, its
//   owner and group. The new file has no name until it is complete where
//   the file system allows (O_TMPFILE), so that a program killed meanwhile
//   leaves nothing; elsewhere it is a hidden ".NAME.vorna-XXXXXX" file. One
//   that a kill left (there, or between naming the new file and renaming it
//   over the old one) goes with the next save of the same file.
// - A symbolic link has its target replaced.
// - A write-protected file is refused. One the user may write in a
//   directory that takes no replacement (read-only, or sticky with the file
//   another user's) is rewritten in place: its room is reserved first, so
//   that a full disk leaves it as it was, and a complete copy of its old
//   content stays in the program's state directory (files/state_dir.h)
//   until the new content is on disk.
// - A device or a pipe is written directly, and the program's own open
//   files named as paths ("/dev/stdout", "/dev/fd/N") where they already
//   lead.
// - In a sticky world-writable directory (as /tmp), where other users may
//   plant names, a link, pipe, device or file whose owner is neither the
//   user nor the directory's owner is neither followed nor written (EACCES),
//   as the kernel's protected_symlinks and protected_regular settings have
//   it.
// With a bounded wait, opening a pipe never waits for a reader (one without
// a reader fails at once) and a pipe or device that has not taken every
// byte within two seconds fails.
bool WriteFileSafely(const std::string& path, std::string_view bytes,
                     TStreamWait wait = TStreamWait::UntilEnd);

// The same, and `error` says why it failed: the errno of the step that
// failed (open, write, fsync, rename...), or no error on success.
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::error_code& error);

// Why a write failed, for a caller that says more than that it did.
struct TWriteFailure {
  // The errno of the step that failed; no error on success.
  std::error_code Error;
  // The copy that holds the old content of a file whose rewrite in place
  // failed part-way and whose old content could not be put back: the file
  // itself may hold neither version. Empty in every other case.
  std::string KeptCopy;
};

// The same, with a bounded or unbounded wait, saying in `failure` why it
// failed and where the old content is kept when the file lost it.
bool WriteFileSafely(const std::string& path, std::string_view bytes, TStreamWait wait,
                     TWriteFailure& failure);

// Reads a file into `bytes`, at most `limit` bytes of it. False when it cannot
// be opened or read. A terminal is never read. With a bounded wait, opening
// never waits for a writer (a named pipe without one reads as empty) and a
// pipe or device that does not reach its end within two seconds fails; with
// no bound, a named pipe is waited for until a writer comes and ends it.
bool ReadFileStart(const std::string& path, std::string& bytes, size_t limit,
                   TStreamWait wait = TStreamWait::Bounded);

// The same, and `error` says why it failed: the errno of the step that
// failed, "Is a directory" for a directory, "Operation not supported" for a
// terminal and "Timer expired" when the bounded wait ran out.
bool ReadFileStart(const std::string& path, std::string& bytes, size_t limit, TStreamWait wait,
                   std::error_code& error);

// True when both paths name one existing file, by whatever names, links or
// hard links: writing a result to the one would replace the other.
bool IsSameFile(const std::string& a, const std::string& b);
