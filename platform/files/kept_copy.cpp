#include "kept_copy.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "file_steps.h"
#include "files/state_dir.h"

namespace {

// A name fits where the copy's letters are added to it.
constexpr size_t CopyNameLength = 200;

}  // namespace

std::error_code KeepCopy(int fd, off_t size, const std::string& name, TKeptCopy& copy) {
  std::string dir;
  if (std::error_code error = ProgramStateDirectory(dir)) return error;
  const std::string prefix = dir + "/" + name.substr(0, CopyNameLength) + ".";
  copy.Fd = OpenUnnamed(dir);
  if (copy.Fd < 0) {
    if (!LacksUnnamedFiles(errno)) return LastError();
    std::string path = prefix + "XXXXXX";
    copy.Fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (copy.Fd < 0) return LastError();
    copy.Path = path;
  }
  std::error_code error = CopyContent(fd, copy.Fd, size);
  if (!error && ::fsync(copy.Fd) != 0) error = LastError();
  if (!error && copy.Path.empty()) error = NameUnnamedFresh(copy.Fd, prefix, copy.Path);
  if (!error) error = SyncDirectory(dir);
  if (error) DropCopy(copy);
  return error;
}

void DropCopy(TKeptCopy& copy) {
  if (!copy.Path.empty()) ::unlink(copy.Path.c_str());
  LeaveCopy(copy);
  copy.Path.clear();
}

void LeaveCopy(TKeptCopy& copy) {
  if (copy.Fd >= 0) ::close(copy.Fd);
  copy.Fd = -1;
}
