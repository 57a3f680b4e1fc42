// The weights of edges as the structural analyses read them, 1 where the
// record has no weights; their rows of neighbours are ReadNodeRows'.
#pragma once

#include <algorithm>

#include "adjacency.h"
#include "node_rows.h"

// The weight written for the edge from `from` to `to`; 1 without weights.
inline int EdgeWeightAt(const TGraph& graph, int from, int to) {
  return graph.EdgeWeights ? graph.EdgeWeights->At(from, to) : 1;
}

// The weight of the edge i-j of the graph underneath (i and j adjacent):
// in an undirected graph the weight written where the matrix holds the edge
// from the lower node, else from the higher; in a directed graph the larger
// weight of the ways that are there.
inline int UnderlyingWeight(const TGraph& graph, int i, int j) {
  const int low = std::min(i, j);
  const int high = std::max(i, j);
  const bool forward = AdjacencyAt(graph, low, high) != 0;
  const bool backward = AdjacencyAt(graph, high, low) != 0;
  if (!graph.Directed) return EdgeWeightAt(graph, forward ? low : high, forward ? high : low);
  if (forward && backward) return std::max(EdgeWeightAt(graph, low, high), EdgeWeightAt(graph, high, low));
  return forward ? EdgeWeightAt(graph, low, high) : EdgeWeightAt(graph, high, low);
}
