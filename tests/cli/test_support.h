// Real processes and real files for the command-line tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TProcessResult {
  int ExitStatus = -1;  // -1 when the process did not exit normally
  std::string Out;
  std::string Err;
};

// Runs `program` with `arguments` in `directory`; standard input is empty,
// standard output goes to `stdoutPath` when given, else it is captured.
TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& directory,
                          const std::string& stdoutPath = "");

// A fresh directory of its own under the system's temporary directory,
// removed with everything in it when the object goes.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return Root; }

 private:
  std::filesystem::path Root;
};

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);

// A file of examples/ in the source tree.
std::filesystem::path ExamplePath(const std::string& name);
