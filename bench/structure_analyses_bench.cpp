// The structural analyses on the corpus of hard graphs: cuts, the flow from
// A to the last node, the matching, the cliques, and the comparison of each
// graph with a relabelled copy and with a copy that has one edge moved.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "analysis/clique.h"
#include "analysis/cuts.h"
#include "analysis/isomorphism.h"
#include "analysis/matching.h"
#include "analysis/max_flow.h"
#include "graph/graph_families.h"
#include "hard_graphs.h"

namespace {

// The second graph of a comparison: the graph under other letters, with one
// edge moved when asked; made once for each corpus graph, outside the timing.
const TGraph& CopyOf(const TGraph& graph, bool moveAnEdge) {
  static std::map<std::pair<const TGraph*, bool>, std::unique_ptr<TGraph>> copies;
  std::unique_ptr<TGraph>& copy = copies[{&graph, moveAnEdge}];
  if (!copy) {
    copy = MakeRelabelledGraph(graph, MakeRandomRelabelling(graph.NodeCount, 1));
    if (moveAnEdge) copy = MakeGraphWithOneEdgeMoved(*copy, 1);
  }
  return *copy;
}

const bool Registered = [] {
  RegisterOnHardGraphs("Cuts", [](const TGraph& graph) { benchmark::DoNotOptimize(FindCuts(graph)); });
  RegisterOnHardGraphs("MaxFlow", [](const TGraph& graph) {
    benchmark::DoNotOptimize(FindMaxFlow(graph, 1, graph.NodeCount));
  });
  RegisterOnHardGraphs("Matching",
                       [](const TGraph& graph) { benchmark::DoNotOptimize(FindMaxMatching(graph)); });
  RegisterOnHardGraphs("Cliques", [](const TGraph& graph) { benchmark::DoNotOptimize(FindCliques(graph)); });
  RegisterOnHardGraphs("SameGraph", [](const TGraph& graph) {
    benchmark::DoNotOptimize(CompareGraphs(graph, CopyOf(graph, false)));
  });
  RegisterOnHardGraphs("EdgeMoved", [](const TGraph& graph) {
    benchmark::DoNotOptimize(CompareGraphs(graph, CopyOf(graph, true)));
  });
  return true;
}();

}  // namespace
