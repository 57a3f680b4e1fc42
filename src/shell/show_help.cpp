#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"
#include "shell/shell_globals.h"

bool TGraphApp::ShowHelp(uint16_t /*helpCtx*/) {
  if (HelpInUse) return false;
  HelpInUse = true;
  int fd = open(HelpFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // Only a regular file can hold help: a directory of that name opens too.
  struct stat info {};
  bool opened = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (fd >= 0) {
    // The file is only checked here: opened and closed again.
    close(fd);
  }
  if (!opened) {
    MessageById(sidNoHelpFile, nullptr, ErrorBoxFlags);
  }
  HelpInUse = false;
  return opened;
}
