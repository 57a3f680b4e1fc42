#include "file_steps.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// Six letters or digits for a file name nobody can guess in advance.
std::string RandomLetters() {
  static constexpr char Alphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char noise[6] = {};
  if (::getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
    // No entropy yet this early after boot: the clock and the process
    // still give a name that is only tried, never trusted.
    auto seed = static_cast<unsigned long long>(
                    std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<unsigned long long>(::getpid()) << 32;
    for (unsigned char& byte : noise) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      byte = static_cast<unsigned char>(seed >> 56);
    }
  }
  std::string letters;
  for (unsigned char byte : noise) letters += Alphabet[byte % (sizeof Alphabet - 1)];
  return letters;
}

}  // namespace

std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::error_code CloseKeeping(int fd, std::error_code error) {
  if (::close(fd) != 0 && !error) return LastError();
  return error;
}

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

std::error_code WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
  return {};
}

std::error_code CopyContent(int from, int to, off_t size) {
  char buffer[65536];
  for (off_t done = 0; done < size;) {
    const auto wanted = static_cast<size_t>(std::min<off_t>(size - done, sizeof buffer));
    ssize_t got = ::pread(from, buffer, wanted, done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LastError();
    if (got == 0) return std::make_error_code(std::errc::io_error);
    if (std::error_code error = WriteAllAt(to, {buffer, static_cast<size_t>(got)}, done))
      return error;
    done += got;
  }
  return {};
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::error_code SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  return CloseKeeping(fd, ::fsync(fd) != 0 ? LastError() : std::error_code());
}

int OpenUnnamed(const std::string& dir) {
  return ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

bool LacksUnnamedFiles(int error) {
  // Kernels older than unnamed files see a directory opened for writing.
  return error == EOPNOTSUPP || error == EISDIR;
}

std::error_code NameUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
  if (errno != ENOENT) return LastError();
  // Without /proc the descriptor itself is linked, which takes the right
  // to look up any file (root has it).
  if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return {};
  return LastError();
}

std::error_code NameUnnamedFresh(int fd, const std::string& prefix, std::string& path) {
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = prefix + RandomLetters();
    error = NameUnnamed(fd, path);
    if (error != std::errc::file_exists) break;
  }
  if (error) path.clear();
  return error;
}
