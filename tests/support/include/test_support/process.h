// Running the real programs as processes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct TProcessResult {
  int ExitStatus = -1;  // -1 when the process did not exit normally
  std::string Out;
  std::string Err;
};

// Runs `program` with `arguments` in `directory`, with standard input empty
// and no terminal on any standard stream. Standard output goes to
// `stdoutPath` when given, else it is captured like standard error.
TProcessResult RunProcess(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& directory,
                          const std::string& stdoutPath = "");

// Starts `program` as RunProcess does, with its output thrown away, and
// returns at once: the child's process id, for a test that stops it.
pid_t StartProcess(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments,
                   const std::filesystem::path& directory);
