// The document's side of kept graphs: keeping a changed one when the
// program ends unasked, and offering the kept ones at the next start.
#include <cstdio>
#include <ctime>

#include "files/safe_file.h"
#include "graph/graph_file.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/graph_recovery.h"
#include "shell/messages.h"
#include "tv/commands.h"

std::string TGraphApp::KeepForRecovery() {
  if (!Modified || !Graph || RecoveryDir.empty()) return {};
  return KeepRecoveryGraph(*Graph, FileName.get(), RecoveryDir, std::time(nullptr));
}

// Newest first. Yes opens one and ends the questions; No asks whether to
// delete it, then goes on to the next; Cancel keeps them all for later.
void TGraphApp::OfferRecoveredGraphs() {
  for (const std::string& path : RecoveredGraphs(RecoveryDir, std::time(nullptr))) {
    // The directory and the name on lines of their own, so that a long
    // directory never cuts the name.
    const std::string user = PathForUser(path);
    const size_t name = user.rfind('/') + 1;
    std::string shown(user, 0, name);
    shown.push_back('\n');
    shown.append(user, name);
    switch (MessageWithText(sidGraphRecovered, shown, SaveQuestionFlags)) {
      case cmYes:
        if (OpenRecoveredGraph(path)) return;
        break;
      case cmNo:
        if (MessageWithText(sidDeleteRecovered, shown, ConfirmFlags) == cmYes)
          std::remove(path.c_str());
        break;
      default: return;
    }
  }
}

// The kept graph is a changed document without a name: Save asks where it
// goes, and Exit asks before it is dropped.
bool TGraphApp::OpenRecoveredGraph(const std::string& path) {
  if (!ConfirmDiscard()) return false;
  std::unique_ptr<TGraph> kept;
  if (!ReadGraphFile(kept, path) || !kept) {
    MessageById(sidReadError, nullptr, ErrorBoxFlags);
    return false;
  }
  TakeUntitledGraph(std::move(kept));
  RecoveredFrom = path;
  return true;
}

void TGraphApp::ForgetRecoveredGraph() {
  if (RecoveredFrom.empty()) return;
  if (FileName && !IsSameFile(*FileName, RecoveredFrom)) std::remove(RecoveredFrom.c_str());
  RecoveredFrom.clear();
}
