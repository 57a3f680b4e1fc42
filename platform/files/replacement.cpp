#include "replacement.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "file_steps.h"
#include "temporary_names.h"

namespace {

mode_t DefaultFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

TReplacement DirectoryStepFailed() {
  return {LastError(), errno == EACCES || errno == EPERM};
}

// Gives the new file the old file's owner, group and permissions.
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
  return error;
}

TReplacement Renamed(const std::string& temp, const std::string& path) {
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const TReplacement refused = DirectoryStepFailed();
    ::unlink(temp.c_str());
    return refused;
  }
  (void)SyncDirectory(DirectoryOf(path));  // a failure here loses nothing
  return {};
}

// The file stays open, and so held, until it has its place.
TReplacement WriteThroughNamedTemporary(const std::string& path, std::string_view bytes,
                                        const struct stat* old) {
  std::string temp = TemporaryPrefix(path) + "XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return DirectoryStepFailed();
  HoldTemporary(fd);
  TReplacement replaced;
  if (std::error_code error = FillAndSync(fd, bytes, old)) {
    ::unlink(temp.c_str());
    replaced = {error};
  } else {
    replaced = Renamed(temp, path);
  }
  ::close(fd);  // the content is on disk: closing reports nothing new
  return replaced;
}

// Names the complete unnamed file `fd`: a new file takes its name at once;
// one that replaces another is named beside it and renamed over it. Naming
// fails with `notNamed` set where the file system or the user's rights give
// unnamed files no name at all.
TReplacement NameInPlaceOf(int fd, const std::string& path, bool replacing, bool& notNamed) {
  notNamed = false;
  if (!replacing) {
    const std::error_code error = NameUnnamed(fd, path);
    if (!error) {
      (void)SyncDirectory(DirectoryOf(path));
      return {};
    }
    // A file that came meanwhile is replaced, as any old file is.
    if (error != std::errc::file_exists) {
      notNamed = true;
      return {error};
    }
  }
  std::string temp;
  if (const std::error_code error = NameUnnamedFresh(fd, TemporaryPrefix(path), temp)) {
    notNamed = true;
    return {error};
  }
  return Renamed(temp, path);
}

TReplacement WriteThroughUnnamedTemporary(const std::string& path, std::string_view bytes,
                                          const struct stat* old) {
  int fd = OpenUnnamed(DirectoryOf(path));
  if (fd < 0 && LacksUnnamedFiles(errno)) return WriteThroughNamedTemporary(path, bytes, old);
  if (fd < 0) return DirectoryStepFailed();
  if (std::error_code error = FillAndSync(fd, bytes, old)) return {CloseKeeping(fd, error)};
  // Held before it has a name, so that no other save takes it for one left.
  HoldTemporary(fd);
  bool notNamed = false;
  const TReplacement replaced = NameInPlaceOf(fd, path, old != nullptr, notNamed);
  // The content is on disk: closing it now reports nothing new.
  ::close(fd);
  if (notNamed) return WriteThroughNamedTemporary(path, bytes, old);
  return replaced;
}

}  // namespace

TReplacement WriteThroughTemporary(const std::string& path, std::string_view bytes,
                                   const struct stat* old) {
  const TReplacement replaced = WriteThroughUnnamedTemporary(path, bytes, old);
  if (!replaced.Error) RemoveLeftTemporaries(path);
  return replaced;
}
