#include "link_rules.h"

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "file_steps.h"

namespace {

// As many links as the kernel follows on one path.
constexpr int MaxLinks = 40;

// The parts of a path between its slashes; empty parts and "." say nothing.
std::deque<std::string> PartsOf(const std::string& path) {
  std::deque<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = std::min(path.find('/', start), path.size());
    if (end > start && path.compare(start, end - start, ".") != 0)
      parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// What the link at `path` holds. The size a link reports can be short (the
// links under /proc say 64), so the buffer grows until the target fits.
bool ReadLink(const std::string& path, off_t reportedSize, std::string& target) {
  std::vector<char> buffer(static_cast<size_t>(std::max<off_t>(reportedSize, 255)) + 1);
  ssize_t length;
  while ((length = ::readlink(path.c_str(), buffer.data(), buffer.size())) ==
         static_cast<ssize_t>(buffer.size()))
    buffer.resize(buffer.size() * 2);
  if (length < 0) return false;
  target.assign(buffer.data(), static_cast<size_t>(length));
  return true;
}

std::string Joined(const std::string& dir, const std::string& part) {
  if (dir.empty()) return part;
  return dir == "/" ? "/" + part : dir + "/" + part;
}

}  // namespace

bool IsPlanted(const std::string& dir, const struct stat& info) {
  struct stat directory {};
  if (::stat(dir.c_str(), &directory) != 0) return false;
  if ((directory.st_mode & S_ISVTX) == 0 || (directory.st_mode & S_IWOTH) == 0) return false;
  const uid_t user = ::geteuid();
  if (info.st_uid != user && info.st_uid != directory.st_uid) return true;
  return S_ISREG(info.st_mode) && info.st_nlink > 1 && info.st_uid != user;
}

std::error_code ResolveLinks(const std::string& path, std::string& resolved) {
  std::string done = path.starts_with('/') ? "/" : "";
  std::deque<std::string> rest = PartsOf(path);
  int links = 0;
  while (!rest.empty()) {
    const std::string next = Joined(done, rest.front());
    rest.pop_front();
    struct stat info {};
    // A part that does not exist, or is no link, is taken as it stands;
    // the directories before it hold no link any more.
    if (::lstat(next.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      done = next;
      continue;
    }
    if (++links > MaxLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (IsPlanted(done.empty() ? "." : done, info))
      return std::make_error_code(std::errc::permission_denied);
    std::string target;
    if (!ReadLink(next, info.st_size, target)) return LastError();
    std::deque<std::string> inner = PartsOf(target);
    rest.insert(rest.begin(), inner.begin(), inner.end());
    if (target.starts_with('/')) done.assign(1, '/');
  }
  resolved = done.empty() ? "." : done;
  // "name/" names a directory, and must still fail as one that is not.
  if (path.ends_with('/') && resolved != "/") resolved += '/';
  return {};
}
