#include "flowing_edges.h"

std::vector<TFlowingEdge> FlowingEdges(const TGraph& graph, const TMaxFlow& flow, int n) {
  std::vector<TFlowingEdge> edges;
  if (!graph.Adjacency) return edges;
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (u == v || graph.Adjacency->At(u, v) == 0 || flow.Flow[u][v] <= 0) continue;
      const int capacity = graph.EdgeWeights ? graph.EdgeWeights->At(u, v) : 1;
      edges.push_back({{u, v}, flow.Flow[u][v], capacity});
    }
  }
  return edges;
}
