// The analyses beyond the report's nine: each answers in a result of its
// own, computed from the graph's input data, and nothing is stored in the
// graph record or its file.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/bipartite.h"
#include "analysis/clique.h"
#include "analysis/coloring.h"
#include "analysis/cuts.h"
#include "analysis/distances.h"
#include "analysis/euler.h"
#include "analysis/hamiltonian.h"
#include "analysis/matching.h"
#include "analysis/max_flow.h"

// Their selection bits, above the report's nine so that one word holds both.
enum : uint32_t {
  AnalysisDistances = 1u << 9,
  AnalysisEuler = 1u << 10,
  AnalysisHamiltonian = 1u << 11,
  AnalysisBipartite = 1u << 12,
  AnalysisColoring = 1u << 13,
  AnalysisCuts = 1u << 14,
  AnalysisFlow = 1u << 15,
  AnalysisMatching = 1u << 16,
  AnalysisClique = 1u << 17,
  AnalysisExtra = 0x3FE00,
};

// What the further analyses take beyond the graph: the flow's two nodes.
struct TExtraRequest {
  int FlowFrom = 1;  // A
  int FlowTo = 0;    // 0: the graph's last node
};

// The flow's sink: the one asked, or the last node when none was.
constexpr int FlowSinkOf(const TExtraRequest& request, int nodeCount) {
  return request.FlowTo == 0 ? nodeCount : request.FlowTo;
}

// One result for each analysis that ran; absent for one not asked.
struct TExtraResults {
  std::optional<TDistances> Distances;
  std::optional<TEuler> Euler;
  std::optional<THamiltonian> Hamiltonian;
  std::optional<TBipartite> Bipartite;
  std::optional<TColoring> Coloring;
  std::optional<TCuts> Cuts;
  std::optional<TMaxFlow> Flow;
  std::optional<TMatching> Matching;
  std::optional<TCliques> Cliques;
};

// Runs each further analysis whose bit is set in `analyses` (other bits are
// ignored) on the graph's input data.
TExtraResults RunExtraAnalyses(const TGraph& graph, uint32_t analyses, const TExtraRequest& request);
