// The program: batch work when the command line asks for it, else the desktop.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_options.h"
#include "shell/desktop_main.h"

int main(int argc, char** argv) {
  // A file-size limit then fails the write (and the save says so, leaving
  // the old file) instead of killing the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (IsBatchCommand(arguments)) return RunBatch(arguments, stdout, stderr);
  const TDesktopArguments desktop = ParseDesktopArguments(arguments);
  return RunDesktop(argc > 0 ? argv[0] : nullptr, desktop.Rest, desktop.Presenter);
}
