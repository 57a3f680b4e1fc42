#include "in_place.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_steps.h"
#include "kept_copy.h"

namespace {

// Takes the room the new content needs, so that a full disk or a size limit
// fails before the old content changes. Without fallocate (ext2) the part
// beyond the old end is written first instead: it holds nothing of the old
// content, and the rest goes over blocks the file has already.
std::error_code Reserve(int fd, std::string_view bytes, off_t oldSize) {
  const auto size = static_cast<off_t>(bytes.size());
  if (size == 0) return {};
  int result;
  do {
    result = ::fallocate(fd, 0, 0, size);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return {};
  if (errno != EOPNOTSUPP && errno != ENOSYS) return LastError();
  if (size <= oldSize) return {};
  return WriteAllAt(fd, bytes.substr(static_cast<size_t>(oldSize)), oldSize);
}

std::error_code Replace(int fd, std::string_view bytes, off_t oldSize) {
  std::error_code error = Reserve(fd, bytes, oldSize);
  if (!error) error = WriteAllAt(fd, bytes, 0);
  if (!error && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = LastError();
  if (!error && ::fsync(fd) != 0) error = LastError();
  return error;
}

// Puts the old content back from the copy.
std::error_code Restore(int fd, const TKeptCopy& copy, off_t oldSize) {
  std::error_code error = CopyContent(copy.Fd, fd, oldSize);
  if (!error && ::ftruncate(fd, oldSize) != 0) error = LastError();
  if (!error && ::fsync(fd) != 0) error = LastError();
  return error;
}

}  // namespace

std::error_code WriteInPlace(const std::string& path, std::string_view bytes,
                             std::string& keptCopy) {
  keptCopy.clear();
  // Not through a link, and not into a pipe or device that took the file's
  // place since it was looked at.
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return LastError();
  struct stat info {};
  if (::fstat(fd, &info) != 0) return CloseKeeping(fd, LastError());
  if (!S_ISREG(info.st_mode))
    return CloseKeeping(fd, std::make_error_code(std::errc::invalid_argument));
  const off_t oldSize = info.st_size;
  TKeptCopy copy;
  if (std::error_code error = KeepCopy(fd, oldSize, NameOf(path), copy))
    return CloseKeeping(fd, error);
  const std::error_code error = Replace(fd, bytes, oldSize);
  if (error && Restore(fd, copy, oldSize)) {
    keptCopy = copy.Path;
    LeaveCopy(copy);
  } else {
    DropCopy(copy);
  }
  ::close(fd);  // the content is on disk, new or old: closing reports nothing new
  return error;
}
