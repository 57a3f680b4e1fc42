#include "analysis/prufer.h"

#include <array>

#include "adjacency.h"
#include "analysis/components.h"
#include "analysis/counting.h"

namespace {

using TWorkMatrix = std::array<std::array<int16_t, MaxNodes + 1>, MaxNodes + 1>;

struct TLeaf {
  int Node = 0;
  int Neighbour = 0;
};

// The lowest-numbered node with exactly one remaining neighbour, and that
// neighbour (the last non-zero column of its row). Node 0 when none is left.
TLeaf FindLowestLeaf(const TWorkMatrix& work, int n) {
  for (int i = 1; i <= n; ++i) {
    int count = 0;
    int last = 0;
    for (int j = 1; j <= n; ++j) {
      if (work[i][j] != 0) {
        ++count;
        last = j;
      }
    }
    if (count == 1) return {i, last};
  }
  return {};
}

bool IsUndirectedTree(const TGraph& graph) {
  return graph.ComponentCount == 1 && graph.EdgeCount == graph.NodeCount - 1;
}

// Whether every edge is stored both ways, as an undirected graph's must be;
// a file may hold any matrix.
bool IsSymmetric(const TGraph& graph) {
  for (int i = 1; i <= graph.NodeCount; ++i)
    for (int j = i + 1; j <= graph.NodeCount; ++j)
      if ((AdjacencyAt(graph, i, j) != 0) != (AdjacencyAt(graph, j, i) != 0)) return false;
  return true;
}

}  // namespace

// Removes the lowest leaf n - 1 times from a private copy of the matrix:
// O(n^3). A matrix that is not symmetric (uneven entries from a file) is no
// undirected tree, whatever its counts say, and gets no code; so does one
// that runs out of leaves.
void BuildPrufer(TGraph& graph) {
  const int n = graph.NodeCount;
  if (graph.Directed || n <= 1) return;
  if (graph.EdgeCount == -1) CountEdges(graph);
  if (graph.ComponentCount == -1) FindComponents(graph);
  if (!IsUndirectedTree(graph) || !IsSymmetric(graph) || !EnsureBlock(graph.PruferCode)) return;
  TWorkMatrix work{};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) work[i][j] = AdjacencyAt(graph, i, j);
  }
  for (int k = 1; k <= n - 1; ++k) {
    const TLeaf leaf = FindLowestLeaf(work, n);
    if (leaf.Node == 0) {
      graph.PruferCode.reset();
      return;
    }
    work[leaf.Node][leaf.Neighbour] = 0;
    work[leaf.Neighbour][leaf.Node] = 0;
    (*graph.PruferCode)[k] = static_cast<int16_t>(leaf.Neighbour);
  }
}
