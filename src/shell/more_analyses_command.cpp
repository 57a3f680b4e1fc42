// More analyses: the stored dialog over the choices kept for the run, the
// chosen further analyses, and their section in a text window.
#include <filesystem>

#include "display/flow_nodes.h"
#include "report/extra_report.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/graph_name_view.h"
#include "shell/last_node_dialog.h"
#include "shell/messages.h"
#include "shell/more_analyses.h"

namespace {

// The window's title: what it shows, and of which graph file.
std::string SectionTitle(const std::unique_ptr<std::string>& fileName) {
  std::string title = "More Analyses";
  if (fileName && !fileName->empty())
    title += ": " + FileNameToScreenText(std::filesystem::path(*fileName).filename().string());
  return title;
}

// The message that says why the flow cannot run between the dialog's nodes.
uint16_t FlowRefusalMessage(TFlowRefusal refusal) {
  return refusal == TFlowRefusal::SameNode ? sidSameFlowNodes : sidNoFlowNode;
}

}  // namespace

void TGraphApp::MoreAnalysesCommand() {
  TMoreAnalysesOptions choices;
  if (!AskFollowingLastNode(*Graph, rkMoreAnalysesDialog, &TMoreAnalysesOptions::FlowTo, MoreAnalysesOptions,
                            choices))
    return;
  const uint32_t analyses = SelectedExtraAnalyses(choices.Analyses);
  if (analyses == 0) return;
  TExtraRequest request;
  if (analyses & AnalysisFlow) {
    const TFlowRefusal refusal = FlowNodesOf(*Graph, choices.FlowFrom, choices.FlowTo, request);
    if (refusal != TFlowRefusal::None) {
      MessageById(FlowRefusalMessage(refusal), nullptr, ErrorBoxFlags);
      return;
    }
  }
  const TExtraResults results = RunExtraAnalyses(*Graph, analyses, request);
  OpenTextInWindow(SectionTitle(FileName), BuildExtraSection(*Graph, results, choices.Language));
}
