#include "files/state_dir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_steps.h"

namespace {

// The directory the state directory goes in, by the XDG rules.
std::string StateHome() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return state;
  const char* home = std::getenv("HOME");
  return home && home[0] == '/' ? std::string(home) + "/.local/state" : std::string();
}

// Makes `dir` and whatever is missing above it, each mode 0700.
std::error_code MakeDirectories(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return {};
  if (errno != ENOENT || dir == DirectoryOf(dir)) return LastError();
  if (std::error_code error = MakeDirectories(DirectoryOf(dir))) return error;
  if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return {};
  return LastError();
}

}  // namespace

std::string ProgramStatePath() {
  const std::string home = StateHome();
  return home.empty() ? std::string() : home + "/vorna";
}

std::error_code MakePrivateDirectory(const std::string& dir) {
  if (std::error_code error = MakeDirectories(dir)) return error;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return LastError();
  struct stat info {};
  std::error_code error;
  if (::fstat(fd, &info) != 0) error = LastError();
  else if (info.st_uid != ::geteuid()) error = std::make_error_code(std::errc::permission_denied);
  else if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) error = LastError();
  ::close(fd);
  return error;
}

std::error_code ProgramStateDirectory(std::string& dir) {
  dir.clear();
  const std::string path = ProgramStatePath();
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (std::error_code error = MakePrivateDirectory(path)) return error;
  dir = path;
  return {};
}
