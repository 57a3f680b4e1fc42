#include <fcntl.h>
#include <unistd.h>

#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"
#include "shell/shell_globals.h"

bool TGraphApp::ShowHelp(uint16_t /*helpCtx*/) {
  if (HelpInUse) return false;
  HelpInUse = true;
  int fd = open(HelpFileName.c_str(), O_RDONLY | O_CLOEXEC);
  bool opened = fd >= 0;
  if (opened) {
    // The help viewer that shows the topic at helpCtx comes with the help
    // window; until then the file is only opened and closed again.
    close(fd);
  } else {
    MessageById(sidNoHelpFile, nullptr, ErrorBoxFlags);
  }
  HelpInUse = false;
  return opened;
}
