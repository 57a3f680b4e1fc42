// A dialog whose To node follows the graph's last node: the further
// analyses', Show more's and Step through's. The To field opens at the
// graph's last node while the user has named none, and goes on following
// it while it is confirmed there.
#pragma once

#include <string_view>

#include "display/flow_nodes.h"
#include "graph/graph.h"
#include "shell/graph_app.h"
#include "tv/commands.h"

// Runs the stored dialog over the kept options; false on Cancel, which
// leaves them as they were. On OK `confirmed` is what the dialog holds,
// and the options keep it, their To field as FlowToKept says.
template <class TOptions>
bool AskFollowingLastNode(const TGraph& graph, std::string_view dialog, TLetterField TOptions::*to,
                          TOptions& options, TOptions& confirmed) {
  const TLetterField keptTo = options.*to;
  TOptions record = options;
  record.*to = FlowToShown(keptTo, graph);
  const TLetterField shownTo = record.*to;
  // ExecuteDialog writes the controls back into the record only when the
  // dialog is not cancelled.
  if (ExecuteResourceDialog(dialog, &record) == cmCancel) return false;
  options = record;
  options.*to = FlowToKept(keptTo, shownTo, record.*to);
  confirmed = record;
  return true;
}
