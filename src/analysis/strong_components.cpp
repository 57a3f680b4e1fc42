#include "analysis/strong_components.h"

#include <array>

#include "adjacency.h"
#include "analysis/depth_first.h"

namespace {

using TWorkMatrix = std::array<std::array<int16_t, MaxNodes + 1>, MaxNodes + 1>;

// Gives `node` and every node with a path to it, not yet numbered, the
// current strong component number. At most n levels deep.
void MarkStrong(TGraph& graph, const TWorkMatrix& reversed, int node) {
  TNodeArray& strongOf = *graph.StrongOf;
  strongOf[node] = graph.StrongCount;
  for (int i = 1; i <= graph.NodeCount; ++i) {
    if (reversed[node][i] > 0 && strongOf[i] == 0) MarkStrong(graph, reversed, i);
  }
}

void LeaveNotComputed(TGraph& graph) {
  graph.StrongOf.reset();
  graph.StrongCount = -1;
}

}  // namespace

// Kosaraju's method: a search over the reversed edges, started in decreasing
// finishing order of the first search. O(n^2), plus the first search when
// the finishing order is missing.
void StrongComponents(TGraph& graph) {
  const int n = graph.NodeCount;
  if (!graph.Directed) return;
  graph.StrongCount = 0;
  if (n <= 0) return;
  if (!EnsureBlock(graph.StrongOf)) return LeaveNotComputed(graph);
  if (!graph.FinishOrder) DepthFirstOrder(graph);
  if (!graph.FinishOrder) return LeaveNotComputed(graph);
  TWorkMatrix reversed{};
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b <= n; ++b) reversed[a][b] = AdjacencyAt(graph, b, a);
  }
  for (int i = 1; i <= n; ++i) (*graph.StrongOf)[i] = 0;
  for (int k = n; k >= 1; --k) {
    const int v = (*graph.FinishOrder)[k];
    if (v < 1 || v > n || (*graph.StrongOf)[v] != 0) continue;
    ++graph.StrongCount;
    MarkStrong(graph, reversed, v);
  }
}
