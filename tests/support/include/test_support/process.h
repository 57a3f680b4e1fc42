// Running the real programs as processes.
#pragma once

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
