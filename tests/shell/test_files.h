// Real files and processes for the shell's tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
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

// A sample graph of examples/ in the source tree.
std::filesystem::path ExampleGraph(const std::string& name);

// The program's compiled store, as the build wrote it beside the program.
std::filesystem::path CompiledStore();

// Copies the program without the store appended to it, as an executable.
void CopyProgramWithoutStore(const std::filesystem::path& target);

struct TProcessResult {
  int ExitStatus = -1;  // -1 when the process did not exit normally
  std::string Out;
  std::string Err;
};

// Runs a program in a directory with standard input, output and error not
// terminals (empty input, captured output).
TProcessResult RunProcess(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& directory);
