// More analyses: the further analyses chosen in the More Analyses dialog run
// on the current graph, and what they found is shown in a text window in
// the report's words and language.
#pragma once

#include <cstdint>

#include "analysis/extra_analyses.h"
#include "display/show_results.h"

// The More Analyses dialog's data record, in the order its controls
// transfer it. A To field left empty stands for the graph's last node.
struct TMoreAnalysesOptions {
  uint16_t Analyses = AnalysisExtra / AnalysisDistances;  // bit k: the k-th further analysis
  TLetterField FlowFrom;                                  // A
  TLetterField FlowTo{0, 'A'};
  uint16_t Language = 0;  // 0 English, 1 Hungarian
};
static_assert(sizeof(TMoreAnalysesOptions) == 8, "the dialog transfers 2 + 2 + 2 + 2 bytes");

// The further analyses a dialog word selects, as RunExtraAnalyses takes them.
constexpr uint32_t SelectedExtraAnalyses(uint16_t word) {
  return (uint32_t{word} * AnalysisDistances) & AnalysisExtra;
}
