#include "analysis/components.h"

#include "adjacency.h"

namespace {

// Gives `node` and everything reachable from it, either way along an edge,
// the current component number. At most n levels deep.
void MarkComponent(TGraph& graph, int node) {
  TNodeArray& componentOf = *graph.ComponentOf;
  const int16_t current = graph.ComponentCount;
  componentOf[node] = current;
  for (int i = 1; i <= graph.NodeCount; ++i) {
    const bool joined = AdjacencyAt(graph, node, i) > 0 || AdjacencyAt(graph, i, node) > 0;
    if (joined && componentOf[i] != current) MarkComponent(graph, i);
  }
}

}  // namespace

// Depth-first marking over the adjacency matrix: O(n^2).
void FindComponents(TGraph& graph) {
  const int n = graph.NodeCount;
  graph.ComponentCount = 0;
  if (n < 1) return;
  if (!EnsureBlock(graph.ComponentOf)) {
    graph.ComponentCount = -1;
    return;
  }
  for (int v = 1; v <= n; ++v) (*graph.ComponentOf)[v] = 0;
  for (int v = 1; v <= n; ++v) {
    if ((*graph.ComponentOf)[v] != 0) continue;
    ++graph.ComponentCount;
    MarkComponent(graph, v);
  }
}
