// The dialogs of the further analyses: "More Analyses" chooses which of them
// run and the language of what they say, "Show Result" which result is
// drawn on the graph; both take the flow's two nodes.
#include <bit>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/extra_analyses.h"
#include "dialog_parts.h"
#include "resources/dialogs.h"
#include "resources/program_codes.h"
#include "tv/cluster.h"

namespace {

// One check box for each further analysis, in bit order, so that the
// dialog's word shifted up to AnalysisDistances is their selection.
constexpr const char* AnalysisLabels[] = {
    "Distances, girth", "Euler walk",       "Hamiltonian cycle",
    "Bipartite sides",  "Colouring",        "Cut nodes and bridges",
    "Maximum flow",     "Maximum matching", "Clique, independent set",
};
static_assert(std::size(AnalysisLabels) == static_cast<size_t>(std::popcount(static_cast<uint32_t>(AnalysisExtra))),
              "a check box for each further analysis");

// The results that can be drawn, in the order of the further analyses
// (the distances have no picture).
constexpr const char* ResultLabels[] = {
    "Euler walk",            "Hamiltonian cycle", "Bipartite sides",  "Colouring",
    "Cut nodes and bridges", "Maximum flow",      "Maximum matching", "Largest clique",
};

}  // namespace

std::unique_ptr<TDialog> MakeMoreAnalysesDialog() {
  auto dialog = NewDialog(62, 16, "More Analyses", hcMoreAnalysesDialog);
  InsertLabelled(*dialog, new TCheckBoxes(TRect(3, 3, 33, 12), {std::begin(AnalysisLabels), std::end(AnalysisLabels)}), TRect(3, 2, 12, 3),
                 "Analyses");
  InsertNodeLines(*dialog, 36, 3, "Flow from  ", "Flow to    ");
  InsertLabelled(*dialog, new TRadioButtons(TRect(36, 9, 58, 11), {"~E~nglish", "~H~ungarian"}),
                 TRect(36, 8, 52, 9), "Report language");
  InsertOkCancel(*dialog, 36, 13);
  dialog->SelectNext(true);
  return dialog;
}

std::unique_ptr<TDialog> MakeShowResultDialog() {
  auto dialog = NewDialog(50, 15, "Show Result", hcShowResultDialog);
  InsertLabelled(*dialog, new TRadioButtons(TRect(3, 3, 31, 11), {std::begin(ResultLabels), std::end(ResultLabels)}),
                 TRect(3, 2, 8, 3), "Show");
  InsertNodeLines(*dialog, 33, 3, "Flow from  ", "Flow to    ");
  InsertOkCancel(*dialog, 14, 12);
  dialog->SelectNext(true);
  return dialog;
}
