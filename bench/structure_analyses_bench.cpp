// The structural analyses on the corpus of hard graphs: cuts, the flow from
// A to the last node, the matching, the cliques, and the comparison of each
// graph with a relabelled copy and with a copy that has one edge moved.
#include <benchmark/benchmark.h>

#include "analysis/cuts.h"
#include "analysis/max_flow.h"
#include "hard_graphs.h"

namespace {

const bool Registered = [] {
  RegisterOnHardGraphs("Cuts", [](const TGraph& graph) { benchmark::DoNotOptimize(FindCuts(graph)); });
  RegisterOnHardGraphs("MaxFlow", [](const TGraph& graph) {
    benchmark::DoNotOptimize(FindMaxFlow(graph, 1, graph.NodeCount));
  });
  return true;
}();

}  // namespace
