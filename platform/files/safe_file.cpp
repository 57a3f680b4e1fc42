#include "files/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A pipe, socket or device may never deliver its end, or never take what is
// written to it: with a bounded wait a read or write must be done within
// StreamWaitMs, or it fails rather than freeze the program.
constexpr int StreamWaitMs = 2000;

// The errno of the call that just failed, as an error value that can never
// pass for success.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// Closes `fd`; the earlier step's error, else the error of closing (where a
// delayed write error of some file systems shows).
std::error_code CloseKeeping(int fd, std::error_code error) {
  if (::close(fd) != 0 && !error) return LastError();
  return error;
}

// Writes all of `bytes` to `fd`, retrying short writes and interruptions.
std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links so that the link's target is what gets replaced.
// A dangling link resolves to the path it points at.
std::string ResolveLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // The size a link reports can be short (the links under /proc say 64),
    // so the buffer grows until the target fits.
    std::vector<char> target(static_cast<size_t>(std::max<off_t>(info.st_size, 255)) + 1);
    ssize_t length;
    while ((length = ::readlink(path.c_str(), target.data(), target.size())) ==
           static_cast<ssize_t>(target.size()))
      target.resize(target.size() * 2);
    if (length < 0) return path;
    std::string next(target.data(), static_cast<size_t>(length));
    if (next.empty() || next[0] != '/') next = DirectoryOf(path) + "/" + next;
    path = next;
  }
  return path;
}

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
// without one fails at once (ENXIO).
std::error_code WriteDirectly(const std::string& path, std::string_view bytes, TStreamWait wait) {
  const bool bounded = wait == TStreamWait::Bounded;
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | (bounded ? O_NONBLOCK : 0));
  if (fd < 0) return LastError();
  return CloseKeeping(fd, bounded ? WriteAllBounded(fd, bytes) : WriteAll(fd, bytes));
}

mode_t DefaultFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// How writing through a temporary file ended: the error of the step that
// failed, and whether it was the directory refusing the new file or the
// rename (a read-only one takes no new file, a sticky one lets no file of
// another user be renamed over).
struct TReplacement {
  std::error_code Error;
  bool DirectoryRefused = false;
};

TReplacement DirectoryStepFailed() {
  return {LastError(), errno == EACCES || errno == EPERM};
}

// Gives the temporary file the old file's owner, group and permissions.
std::error_code TakeOldAttributes(int fd, const struct stat* old) {
  if (old && ::geteuid() == 0) {
    // Keeping the owner matters when root saves another user's file.
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) return LastError();
  } else if (old && old->st_gid != ::getegid()) {
    // A shared group stays where the user belongs to it; elsewhere the
    // user's own group is the best there is.
    (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  }
  // After the owner: a change of group may clear the set-group-ID bit.
  if (::fchmod(fd, old ? (old->st_mode & 07777) : DefaultFileMode()) != 0) return LastError();
  return {};
}

std::error_code FillAndSync(int fd, std::string_view bytes, const struct stat* old) {
  std::error_code error = TakeOldAttributes(fd, old);
  if (!error) error = WriteAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = LastError();
  return CloseKeeping(fd, error);
}

TReplacement WriteThroughTemporary(const std::string& path, std::string_view bytes,
                                   const struct stat* old) {
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // Only the start of the name: the temporary name must fit wherever the
  // name itself does.
  std::string temp = DirectoryOf(path) + "/." + name.substr(0, 24) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return DirectoryStepFailed();

  if (std::error_code error = FillAndSync(fd, bytes, old)) {
    ::unlink(temp.c_str());
    return {error};
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const TReplacement refused = DirectoryStepFailed();
    ::unlink(temp.c_str());
    return refused;
  }
  int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // makes the rename itself durable; a failure here loses nothing
    ::close(dir);
  }
  return {};
}

// Rewrites a file the user may write but whose directory will not take a
// replacement. Its room is reserved first, so that a full disk or a size
// limit fails before a byte of the old content changes.
std::error_code WriteInPlace(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return LastError();
  const auto size = static_cast<off_t>(bytes.size());
  std::error_code error;
  // posix_fallocate hands back its error instead of setting errno.
  if (int reserved = size == 0 ? 0 : ::posix_fallocate(fd, 0, size); reserved != 0)
    error.assign(reserved, std::generic_category());
  if (!error) error = WriteAll(fd, bytes);
  if (!error && (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0)) error = LastError();
  return CloseKeeping(fd, error);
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

std::error_code SaveFile(const std::string& path, std::string_view bytes, TStreamWait wait) {
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (int fd = OpenStreamNamed(path); fd >= 0) return WriteAll(fd, bytes);
  struct stat info {};
  // A device or pipe, even one reached through a link, is written as it is.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
    return WriteDirectly(path, bytes, wait);
  std::string target = ResolveLinks(path);
  if (::stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) return LastError();
    return WriteThroughTemporary(target, bytes, nullptr).Error;
  }
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(info.st_mode)) return WriteDirectly(target, bytes, wait);
  // A write-protected file stays as it is, although its directory would
  // let a new file take its place.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
  const TReplacement replaced = WriteThroughTemporary(target, bytes, &info);
  return replaced.DirectoryRefused ? WriteInPlace(target, bytes) : replaced.Error;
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
  return !SaveFile(path, bytes, wait);
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::error_code& error) {
  error = SaveFile(path, bytes, TStreamWait::UntilEnd);
  return !error;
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
