#include "graph/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Writes all of `bytes` to `fd`, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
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

bool WriteDirectly(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  return (::close(fd) == 0) && ok;
}

mode_t DefaultFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

enum class TReplaced { Done, Failed, NotAllowed };

// Refusals of the directory itself: a read-only one takes no new file, a
// sticky one lets no file of another user be renamed over.
bool DirectoryRefuses(int error) { return error == EACCES || error == EPERM; }

TReplaced WriteThroughTemporary(const std::string& path, std::string_view bytes,
                                const struct stat* old) {
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // Only the start of the name: the temporary name must fit wherever the
  // name itself does.
  std::string temp = DirectoryOf(path) + "/." + name.substr(0, 24) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return DirectoryRefuses(errno) ? TReplaced::NotAllowed : TReplaced::Failed;

  bool ok = true;
  if (old && ::geteuid() == 0) {
    // Keeping the owner matters when root saves another user's file.
    ok = ::fchown(fd, old->st_uid, old->st_gid) == 0;
  } else if (old && old->st_gid != ::getegid()) {
    // A shared group stays where the user belongs to it; elsewhere the
    // user's own group is the best there is.
    (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  }
  // After the owner: a change of group may clear the set-group-ID bit.
  ok = ok && ::fchmod(fd, old ? (old->st_mode & 07777) : DefaultFileMode()) == 0;
  ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    const bool refused = DirectoryRefuses(errno);
    ::unlink(temp.c_str());
    return refused ? TReplaced::NotAllowed : TReplaced::Failed;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return TReplaced::Failed;
  }
  int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // makes the rename itself durable; a failure here loses nothing
    ::close(dir);
  }
  return TReplaced::Done;
}

// Rewrites a file the user may write but whose directory will not take a
// replacement. Its room is reserved first, so that a full disk or a size
// limit fails before a byte of the old content changes.
bool WriteInPlace(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  const auto size = static_cast<off_t>(bytes.size());
  bool ok = size == 0 || ::posix_fallocate(fd, 0, size) == 0;
  ok = ok && WriteAll(fd, bytes) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
  return (::close(fd) == 0) && ok;
}

// Reads up to `limit` bytes of a regular file, which never makes a reader wait.
bool ReadRegular(int fd, std::string& bytes, size_t limit) {
  char buffer[65536];
  while (bytes.size() < limit) {
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// A pipe, socket or device may never deliver its end: with a bounded wait
// its data must come within StreamWaitMs, or the read fails rather than
// freeze the program.
constexpr int StreamWaitMs = 2000;

bool ReadStream(int fd, std::string& bytes, size_t limit, TStreamWait wait) {
  using TClock = std::chrono::steady_clock;
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(StreamWaitMs);
  char buffer[65536];
  while (bytes.size() < limit) {
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got > 0) {
      bytes.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    int timeout = -1;
    if (wait == TStreamWait::Bounded) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
      if (left.count() <= 0) return false;
      timeout = static_cast<int>(left.count());
    }
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, timeout) < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  if (int fd = OpenStreamNamed(path); fd >= 0) return WriteAll(fd, bytes);
  struct stat info {};
  // A device or pipe, even one reached through a link, is written as it is.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
    return WriteDirectly(path, bytes);
  std::string target = ResolveLinks(path);
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return false;
    if (!S_ISREG(info.st_mode)) return WriteDirectly(target, bytes);
    // A write-protected file stays as it is, although its directory would
    // let a new file take its place.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    switch (WriteThroughTemporary(target, bytes, &info)) {
      case TReplaced::Done: return true;
      case TReplaced::Failed: return false;
      case TReplaced::NotAllowed: return WriteInPlace(target, bytes);
    }
  }
  if (errno != ENOENT) return false;
  return WriteThroughTemporary(target, bytes, nullptr) == TReplaced::Done;
}

bool ReadFileStart(const std::string& path, std::string& bytes, size_t limit, TStreamWait wait) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode) && !::isatty(fd);
  if (ok && S_ISREG(info.st_mode)) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ok = ReadRegular(fd, bytes, limit);
  } else if (ok) {
    ok = ReadStream(fd, bytes, limit, wait);
  }
  ::close(fd);
  return ok;
}
