// The program: batch work when the command line asks for it, else the desktop.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/batch.h"
#ifdef VORNA_HAVE_DESKTOP
#include "shell/desktop_main.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (IsBatchCommand(arguments)) return RunBatch(arguments, stdout, stderr);
#ifdef VORNA_HAVE_DESKTOP
  return RunDesktop(argc, argv);
#else
  std::fputs("vorna: the desktop is not built yet; try 'vorna --help'\n", stderr);
  return 2;
#endif
}
