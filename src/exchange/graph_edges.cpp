#include "exchange/graph_edges.h"

namespace {

bool IsEdge(const TGraph& graph, int from, int to) {
  return graph.Adjacency && from != to && graph.Adjacency->At(from, to) != 0;
}

// An undirected edge may be stored in either entry of a file made by hand;
// its weight is taken from the entry that holds it.
int16_t WeightOf(const TGraph& graph, int from, int to) {
  if (!graph.EdgeWeights) return 0;
  return IsEdge(graph, from, to) ? graph.EdgeWeights->At(from, to)
                                 : graph.EdgeWeights->At(to, from);
}

}  // namespace

std::vector<TGraphEdge> ListEdges(const TGraph& graph) {
  std::vector<TGraphEdge> edges;
  const int n = graph.NodeCount;
  for (int from = 1; from <= n; ++from) {
    for (int to = graph.Directed ? 1 : from + 1; to <= n; ++to) {
      const bool edge = IsEdge(graph, from, to) || (!graph.Directed && IsEdge(graph, to, from));
      if (edge) edges.push_back({from, to, WeightOf(graph, from, to)});
    }
  }
  return edges;
}

bool HasPositions(const TGraph& graph) { return graph.NodeX && graph.NodeY; }

std::string NodeName(int node) { return std::string(1, NodeLetter(node)); }
