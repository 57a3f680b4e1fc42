#include "shell/graph_recovery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "files/state_dir.h"
#include "graph/graph_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Extension = ".GRF";
constexpr int SecondsPerDay = 24 * 60 * 60;

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  return home && home[0] == '/' ? home : std::string();
}

std::string DocumentStem(const std::string* documentName) {
  if (!documentName || documentName->empty()) return "untitled";
  std::string stem = fs::path(*documentName).stem().string();
  return stem.empty() ? "untitled" : stem;
}

std::string TimeText(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const fs::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

bool IsKeptGraph(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && entry.path().extension() == Extension;
}

}  // namespace

std::string RecoveryDirectory() { return ProgramStatePath(); }

std::string KeepRecoveryGraph(const TGraph& graph, const std::string* documentName,
                              const std::string& directory, std::time_t now) {
  if (directory.empty() || MakePrivateDirectory(directory)) return {};
  const std::string base = DocumentStem(documentName) + "-" + TimeText(now);
  fs::path path = fs::path(directory) / (base + Extension);
  for (int number = 2; Exists(path); ++number) {
    if (number > 999) return {};
    path = fs::path(directory) / (base + "-" + std::to_string(number) + Extension);
  }
  if (!WriteGraphFile(graph, path.string())) return {};
  return path.string();
}

std::vector<std::string> RecoveredGraphs(const std::string& directory, std::time_t now) {
  std::vector<std::pair<std::time_t, std::string>> kept;
  std::error_code error;
  if (directory.empty()) return {};
  for (fs::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const fs::directory_entry& entry = *it;
    if (!IsKeptGraph(entry)) continue;
    struct stat info {};
    if (stat(entry.path().c_str(), &info) != 0) continue;
    if (now - info.st_mtime > static_cast<std::time_t>(RecoveryKeepDays) * SecondsPerDay) {
      std::error_code ignored;
      fs::remove(entry.path(), ignored);
      continue;
    }
    kept.emplace_back(info.st_mtime, entry.path().string());
  }
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second > b.second;
  });
  std::vector<std::string> paths;
  for (auto& [time, path] : kept) paths.push_back(std::move(path));
  return paths;
}

std::string PathForUser(const std::string& path) {
  const std::string home = HomeDirectory();
  if (home.empty() || home == "/" || path.size() <= home.size() ||
      path.compare(0, home.size(), home) != 0 || path[home.size()] != '/')
    return path;
  std::string shown(1, '~');
  shown.append(path, home.size());
  return shown;
}
