#include "analysis/counting.h"

#include <algorithm>

#include "adjacency.h"

namespace {

void FillIncidence(TGraph& graph) {
  const int n = graph.NodeCount;
  TIncidenceMatrix& incidence = *graph.Incidence;
  std::fill(incidence.Entries.begin(), incidence.Entries.end(), int8_t{0});
  int edge = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = graph.Directed ? 1 : i + 1; j <= n; ++j) {
      if (AdjacencyAt(graph, i, j) == 0) continue;
      ++edge;
      incidence.At(i, edge) = graph.Directed ? int8_t{-1} : int8_t{1};
      incidence.At(j, edge) = 1;
    }
  }
}

}  // namespace

// Every non-zero entry of a directed graph, only the part above the diagonal
// of an undirected one. O(n^2).
int IncidenceEdgeCount(const TGraph& graph) {
  const int n = std::clamp<int>(graph.NodeCount, 0, MaxNodes);
  int columns = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = graph.Directed ? 1 : i + 1; j <= n; ++j) {
      if (AdjacencyAt(graph, i, j) != 0) ++columns;
    }
  }
  return columns;
}

// One pass over the n x n matrix: O(n^2).
void CountEdges(TGraph& graph) {
  const int n = graph.NodeCount;
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (AdjacencyAt(graph, i, j) != 0) ++count;
    }
  }
  graph.EdgeCount = static_cast<int16_t>(graph.Directed ? count : count / 2);
}

// Numbers the edges in scan order and marks their ends: O(n^2) plus clearing
// the fixed 26 x 650 block. Only loops from a file can bring more edges than
// the 650 columns hold; such a matrix is not built, but the count is kept.
void BuildIncidence(TGraph& graph) {
  graph.EdgeCount = 0;
  if (graph.NodeCount <= 0) return;
  const int columns = IncidenceEdgeCount(graph);
  if (columns > MaxEdges) {
    graph.Incidence.reset();
    graph.EdgeCount = static_cast<int16_t>(columns);
    return;
  }
  if (!EnsureBlock(graph.Incidence)) {
    graph.EdgeCount = -1;
    return;
  }
  FillIncidence(graph);
  graph.EdgeCount = static_cast<int16_t>(columns);
}

// One pass over the n x n matrix: O(n^2).
void CountDegrees(TGraph& graph) {
  const int n = graph.NodeCount;
  if (n <= 0) return;
  if (!EnsureBlock(graph.OutDegree) || !EnsureBlock(graph.InDegree)) {
    graph.OutDegree.reset();
    graph.InDegree.reset();
    return;
  }
  TNodeArray& out = *graph.OutDegree;
  TNodeArray& in = *graph.InDegree;
  for (int i = 1; i <= n; ++i) out[i] = in[i] = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (AdjacencyAt(graph, i, j) > 0) {
        ++out[i];
        ++in[j];
      }
    }
  }
}
