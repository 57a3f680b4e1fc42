#include <memory>

#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"
#include "shell/shell_globals.h"
#include "tv/help_file.h"
#include "tv/help_window.h"

// The help file is read anew for each request, so a help file replaced
// while the program runs is seen at the next F1.
namespace {

// Help is in use until it closes, or until the program ends from inside it.
class THelpInUse {
 public:
  THelpInUse() { HelpInUse = true; }
  ~THelpInUse() { HelpInUse = false; }
  THelpInUse(const THelpInUse&) = delete;
  THelpInUse& operator=(const THelpInUse&) = delete;
};

}  // namespace

bool TGraphApp::ShowHelp(uint16_t helpCtx) {
  if (HelpInUse) return false;
  const THelpInUse inUse;
  std::optional<THelpFile> file = ReadHelpFile(HelpFileName);
  bool shown = false;
  if (!file) {
    MessageById(sidNoHelpFile, nullptr, ErrorBoxFlags);
  } else {
    auto* window = new THelpWindow(std::make_shared<const THelpFile>(std::move(*file)), helpCtx);
    // Run over the whole application, so that it stands in front of an
    // open menu too.
    if (ValidView(window)) {
      ExecView(window);
      delete window;
    }
    shown = true;
  }
  return shown;
}
