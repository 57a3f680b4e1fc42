#include "files/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "file_steps.h"
#include "in_place.h"
#include "link_rules.h"
#include "replacement.h"

namespace {

// A pipe, socket or device may never deliver its end, or never take what is
// written to it: with a bounded wait a read or write must be done within
// StreamWaitMs, or it fails rather than freeze the program.
constexpr int StreamWaitMs = 2000;

// The program's own open files named as paths ("/dev/stdout", "/dev/fd/3",
// "/proc/self/fd/3"): the descriptor, or -1. Written where they already lead
// (a pipe, a file opened for appending), they are never replaced.
int OpenStreamNamed(const std::string& path) {
  int fd = -1;
  if (path == "/dev/stdout") fd = STDOUT_FILENO;
  else if (path == "/dev/stderr") fd = STDERR_FILENO;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (fd >= 0 || !path.starts_with(prefix)) continue;
    std::string_view number = std::string_view(path).substr(prefix.size());
    if (number.empty() || number.size() > 6 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return -1;
    fd = std::stoi(std::string(number));
  }
  if (fd < 0 || ::fcntl(fd, F_GETFL) < 0) return -1;
  return fd;
}

// Milliseconds left before the deadline; 0 once it has passed.
int MsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Writes all of `bytes` to a non-blocking `fd` within StreamWaitMs.
std::error_code WriteAllBounded(int fd, std::string_view bytes) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StreamWaitMs);
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return LastError();
    const int left = MsLeft(deadline);
    if (left == 0) return std::make_error_code(std::errc::stream_timeout);
    pollfd ready{fd, POLLOUT, 0};
    if (::poll(&ready, 1, left) < 0 && errno != EINTR) return LastError();
  }
  return {};
}

// With a bounded wait the open does not wait for a reader: a named pipe
// without one fails at once (ENXIO). `extraFlags` may keep the open from
// following a link.
std::error_code WriteDirectly(const std::string& path, std::string_view bytes, TStreamWait wait,
                              int extraFlags = 0) {
  const bool bounded = wait == TStreamWait::Bounded;
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | extraFlags |
                                    (bounded ? O_NONBLOCK : 0));
  if (fd < 0) return LastError();
  return CloseKeeping(fd, bounded ? WriteAllBounded(fd, bytes) : WriteAll(fd, bytes));
}

// Reads up to `limit` bytes of a regular file, which never makes a reader wait.
// Room for the size it has now is taken at once, so a large file is held
// once, not in a buffer grown by doubling.
std::error_code ReadRegular(int fd, std::string& bytes, size_t limit, off_t size) {
  bytes.reserve(std::min(limit, static_cast<size_t>(std::max<off_t>(size, 0))));
  char buffer[65536];
  while (bytes.size() < limit) {
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LastError();
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return {};
}

std::error_code ReadStream(int fd, std::string& bytes, size_t limit, TStreamWait wait) {
  using TClock = std::chrono::steady_clock;
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(StreamWaitMs);
  char buffer[65536];
  while (bytes.size() < limit) {
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got > 0) {
      bytes.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got == 0) return {};
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return LastError();
    int timeout = -1;
    if (wait == TStreamWait::Bounded) {
      timeout = MsLeft(deadline);
      if (timeout == 0) return std::make_error_code(std::errc::stream_timeout);
    }
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, timeout) < 0 && errno != EINTR) return LastError();
  }
  return {};
}

// Writes `bytes` as WriteFileSafely says; `keptCopy` names the copy of the
// old content that a failed rewrite in place could not do without.
std::error_code SaveFile(const std::string& path, std::string_view bytes, TStreamWait wait,
                         std::string& keptCopy) {
  keptCopy.clear();
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (int fd = OpenStreamNamed(path); fd >= 0) return WriteAll(fd, bytes);
  std::string target;
  if (std::error_code error = ResolveLinks(path, target)) return error;
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return LastError();
    // A link of /proc to a pipe names no file ("pipe:[N]"); the kernel
    // still follows it to the pipe.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
      return WriteDirectly(path, bytes, wait);
    return WriteThroughTemporary(target, bytes, nullptr).Error;
  }
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (IsPlanted(DirectoryOf(target), info))
    return std::make_error_code(std::errc::permission_denied);
  // A device or pipe is written as it is.
  if (!S_ISREG(info.st_mode)) return WriteDirectly(target, bytes, wait, O_NOFOLLOW);
  // A write-protected file stays as it is, although its directory would
  // let a new file take its place.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
  const TReplacement replaced = WriteThroughTemporary(target, bytes, &info);
  return replaced.DirectoryRefused ? WriteInPlace(target, bytes, keptCopy) : replaced.Error;
}

// Opens a file for reading. A named pipe opened without a bound waits in
// the open for its writer, as `cat` does: opened without blocking, it would
// read as ended before the writer came.
int OpenForReading(const std::string& path, TStreamWait wait) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
  if (wait == TStreamWait::Bounded) return ::open(path.c_str(), flags | O_NONBLOCK);
  int fd;
  do {
    fd = ::open(path.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::error_code ReadOpenFile(int fd, std::string& bytes, size_t limit, TStreamWait wait) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return LastError();
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (::isatty(fd)) return std::make_error_code(std::errc::not_supported);
  if (!S_ISREG(info.st_mode)) return ReadStream(fd, bytes, limit, wait);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return ReadRegular(fd, bytes, limit, info.st_size);
}

}  // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes, TStreamWait wait) {
  TWriteFailure ignored;
  return WriteFileSafely(path, bytes, wait, ignored);
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::error_code& error) {
  TWriteFailure failure;
  WriteFileSafely(path, bytes, TStreamWait::UntilEnd, failure);
  error = failure.Error;
  return !error;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, TStreamWait wait,
                     TWriteFailure& failure) {
  failure.Error = SaveFile(path, bytes, wait, failure.KeptCopy);
  return !failure.Error;
}

bool ReadFileStart(const std::string& path, std::string& bytes, size_t limit, TStreamWait wait) {
  std::error_code ignored;
  return ReadFileStart(path, bytes, limit, wait, ignored);
}

bool ReadFileStart(const std::string& path, std::string& bytes, size_t limit, TStreamWait wait,
                   std::error_code& error) {
  bytes.clear();
  int fd = OpenForReading(path, wait);
  if (fd < 0) {
    error = LastError();
    return false;
  }
  error = ReadOpenFile(fd, bytes, limit, wait);
  ::close(fd);
  return !error;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}
