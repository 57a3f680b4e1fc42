// The batch side of the command line: work done without the desktop.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// True when the arguments (argv[1..]) ask for batch work or a usage answer
// (--report, --render, --help, --version, or any option the desktop lacks).
bool IsBatchCommand(const std::vector<std::string>& arguments);

// Runs the batch command; returns the exit status (0 done, 1 a file could not
// be read or written, 2 a usage error).
int RunBatch(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);
