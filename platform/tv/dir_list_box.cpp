/*
 * Shows a directory as a tree of its ancestors, itself and its direct subdirectories. NewDirectory
 * rebuilds the rows, each pairing a display text in code page 437 with the full path. GetText
 * serves the text, while FocusedDir returns the path, so characters lost in the conversion do not
 * affect it.
 */
#include "tv/dir_list_box.h"

#include "codepage/cp437.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace {

// Code page 437's box-drawing pieces that join the tree.
constexpr const char* PathLines = "\xC0\xC4\xC2";   // an ancestor: corner, bar, tee down
constexpr const char* MiddleLines = "\xC3\xC4\xC4";  // a subdirectory with more below
constexpr const char* LastLines = "\xC0\xC4\xC4";    // the last subdirectory
constexpr int IndentPerLevel = 2;

std::string Join(const std::string& dir, const std::string& name) {
  // The root already ends in a slash, so adding another would give "//usr".
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// The directory's own path and its ancestors', from the root down.
std::vector<std::string> PathFromRoot(const std::string& dir) {
  // For "/usr/lib" the chain is "/", "/usr", "/usr/lib".
  std::vector<std::string> chain{"/"};
  for (const auto& part : std::filesystem::path(dir).lexically_normal().relative_path()) {
    // A trailing slash leaves an empty last part, which would repeat the directory.
    if (part.empty()) continue;
    chain.push_back(Join(chain.back(), part.string()));
  }
  return chain;
}

std::string LastName(const std::string& dir) {
  if (dir == "/") return dir;
  return dir.substr(dir.rfind('/') + 1);
}

}  // namespace

bool IsDirectory(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a directory counts as one; a path that cannot be
  // examined does not.
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> SubdirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  DIR* stream = opendir(dir.c_str());
  // A directory that cannot be opened looks the same as one without subdirectories.
  if (!stream) return names;
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (IsDirectory(Join(dir, name))) names.push_back(name);
  }
  closedir(stream);
  // readdir promises no order. The comparison is by bytes, so "Zoo" comes before "abc".
  std::sort(names.begin(), names.end());
  return names;
}

std::string TDirListBox::GetText(int item, size_t maxLen) const {
  if (item < 0 || static_cast<size_t>(item) >= List.size()) return std::string();
  return List[static_cast<size_t>(item)].Text.substr(0, maxLen);
}

void TDirListBox::NewDirectory(const std::string& dir) {
  List.clear();
  const std::vector<std::string> chain = PathFromRoot(dir);
  for (size_t level = 0; level < chain.size(); ++level) {
    const std::string indent(level * IndentPerLevel, ' ');
    List.push_back({indent + PathLines + Utf8ToCp437(LastName(chain[level])), chain[level]});
  }
  // Taken before the subdirectories are added, so it is the row of the directory itself.
  const int current = static_cast<int>(List.size()) - 1;
  // One level deeper than the directory: "/usr/lib" has a chain of 3, so its subdirectories are
  // indented by 6.
  const std::string indent(chain.size() * IndentPerLevel, ' ');
  const std::vector<std::string> names = SubdirectoryNames(chain.back());
  for (size_t i = 0; i < names.size(); ++i) {
    const char* lines = i + 1 == names.size() ? LastLines : MiddleLines;
    List.push_back({indent + lines + Utf8ToCp437(names[i]), Join(chain.back(), names[i])});
  }
  TopItem = 0;
  SetRange(static_cast<int>(List.size()));
  // The range must be set first, so that the row to focus lies within it.
  FocusItemNum(current);
}

std::string TDirListBox::FocusedDir() const {
  if (Focused < 0 || static_cast<size_t>(Focused) >= List.size()) return std::string();
  return List[static_cast<size_t>(Focused)].Dir;
}
