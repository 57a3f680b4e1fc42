/*
 * Finds the program's own path, derives the help file's place from it, opens the resource store
 * and loads the message strings. PrepareProgram runs these steps in order: the help file and the
 * fallback store both depend on the path, and the strings come out of the opened store.
 */
#include "shell/program_start.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "resources/build_resources.h"
#include "resources/program_codes.h"
#include "shell/shell_globals.h"

namespace fs = std::filesystem;

namespace {

std::string ProcSelfExe() {
  std::string path(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error, so a result that fills all 4096 bytes may be
  // incomplete and is refused.
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return {};
  path.resize(static_cast<size_t>(n));
  return path;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

std::string ExpandExeName(const char* argv0) {
  std::string name = ProcSelfExe();
  if (name.empty() && argv0 && *argv0) {
    std::error_code error;
    fs::path absolute = fs::absolute(argv0, error);
    if (!error) name = absolute.lexically_normal().string();
  }
  return name.empty() ? std::string("vorna") : name;
}

std::string HelpFileFor(const std::string& exeName) {
  fs::path directory = fs::path(exeName).parent_path();
  fs::path beside = directory / HelpFileBaseName;
  fs::path shared = directory.parent_path() / "share" / "vorna" / HelpFileBaseName;
  // For /usr/bin/vorna the shared place is /usr/share/vorna. It is taken only when no help file
  // lies beside the program; with neither present, the name beside it is returned.
  if (!IsFile(beside) && IsFile(shared)) return shared.string();
  return beside.string();
}

bool OpenResourceStore(const std::string& localStore, const std::string& exeName) {
  ResFile = TResourceFile();
  if (ResFile.Open(localStore)) return true;
  // Only an unreadable local store leads on to the one appended to the program; another failure
  // ends the start.
  if (ResFile.Status() != TResourceStatus::Unreadable) return false;
  ResFile = TResourceFile();
  return ResFile.OpenAppended(exeName);
}

void RegisterShellTypes() { RegisterResourceTypes(); }

bool LoadAppStrings() {
  std::unique_ptr<TStringList> strings = ResFile.GetAs<TStringList>(rkStrings);
  if (!strings) return false;
  AppStrings = std::move(strings);
  return true;
}

bool PrepareProgram(const std::string& exeName) {
  ExeName = exeName;
  HelpFileName = HelpFileFor(ExeName);
  if (!OpenResourceStore(LocalStoreName, ExeName)) return false;
  RegisterShellTypes();
  return LoadAppStrings();
}
