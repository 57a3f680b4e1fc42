#include "analysis/depth_first.h"

#include <array>

#include "adjacency.h"

namespace {

// Working state of one search over nodes 1..26 (entry 0 unused).
struct TSearch {
  TGraph& Graph;
  std::array<int, MaxNodes + 1> Discovered{};  // 0 = not yet reached
  std::array<bool, MaxNodes + 1> Finished{};
  int Clock = 0;
  int FinishedCount = 0;
};

// Follows the edges leaving `node` in ascending order; an edge back to a node
// still on the search path closes a directed circle. At most n levels deep.
void Visit(TSearch& search, int node) {
  TGraph& graph = search.Graph;
  search.Discovered[node] = ++search.Clock;
  for (int i = 1; i <= graph.NodeCount; ++i) {
    if (AdjacencyAt(graph, node, i) == 0) continue;
    const int discovered = search.Discovered[i];
    if (discovered != 0 && discovered < search.Discovered[node] && !search.Finished[i]) {
      graph.IsDag = 0;
    } else if (discovered == 0) {
      Visit(search, i);
    }
  }
  search.Finished[node] = true;
  (*graph.FinishOrder)[++search.FinishedCount] = static_cast<int16_t>(node);
}

}  // namespace

// One depth-first search over the whole graph: O(n^2) over the matrix. It
// always runs to the end, so FinishOrder holds all n nodes.
void DepthFirstOrder(TGraph& graph) {
  graph.IsDag = graph.Directed ? 1 : 0;
  if (graph.NodeCount <= 0) return;
  if (!EnsureBlock(graph.FinishOrder)) {
    graph.IsDag = DagNotComputed;
    return;
  }
  TSearch search{graph};
  for (int v = 1; v <= graph.NodeCount; ++v) {
    if (search.Discovered[v] == 0) Visit(search, v);
  }
}
