#include "temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "file_steps.h"

namespace {

// How many random letters end a temporary name.
constexpr size_t RandomLength = 6;

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + RandomLength || !name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  });
}

// Removes the temporary file `name` of the directory `dir` if it was left:
// the user's, of no other name, and no save's lock on it.
void RemoveIfLeft(int dir, const char* name) {
  int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
      held.st_nlink == 1 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
      named.st_ino == held.st_ino)
    ::unlinkat(dir, name, 0);
  ::close(fd);
}

}  // namespace

std::string TemporaryPrefix(const std::string& path) {
  return DirectoryOf(path) + "/." + NameOf(path).substr(0, 24) + ".vorna-";
}

void HoldTemporary(int fd) { (void)::flock(fd, LOCK_EX | LOCK_NB); }

void RemoveLeftTemporaries(const std::string& path) {
  const std::string prefix = NameOf(TemporaryPrefix(path));
  DIR* dir = ::opendir(DirectoryOf(path).c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir))
    if (IsTemporaryName(entry->d_name, prefix)) RemoveIfLeft(::dirfd(dir), entry->d_name);
  ::closedir(dir);
}
