#include "node_rows.h"

#include "adjacency.h"

TNodeRows ReadNodeRows(const TGraph& graph) {
  TNodeRows rows;
  rows.Count = ClampedNodeCount(graph);
  rows.Directed = graph.Directed != 0;
  rows.All = AllNodes(rows.Count);
  for (int i = 1; i <= rows.Count; ++i) {
    for (int j = 1; j <= rows.Count; ++j) {
      if (AdjacencyAt(graph, i, j) == 0) continue;
      if (i == j) {
        rows.Loops |= NodeBit(i);
        continue;
      }
      rows.Out[i] |= NodeBit(j);
      rows.In[j] |= NodeBit(i);
      rows.Joined[i] |= NodeBit(j);
      rows.Joined[j] |= NodeBit(i);
    }
  }
  if (!rows.Directed) rows.Out = rows.In = rows.Joined;
  return rows;
}

std::array<TNodeSet, MaxNodes + 1> EdgesWithLoops(const TNodeRows& rows) {
  std::array<TNodeSet, MaxNodes + 1> edges = rows.Out;
  for (int node = 1; node <= rows.Count; ++node) {
    if (HasNode(rows.Loops, node)) edges[node] |= NodeBit(node);
  }
  return edges;
}

TNodeLevels LevelsFrom(const std::array<TNodeSet, MaxNodes + 1>& rows, int source) {
  TNodeLevels levels;
  levels.Level.fill(-1);
  levels.Reached = NodeBit(source);
  TNodeSet layer = levels.Reached;
  for (int d = 0; layer != 0; ++d) {
    TNodeSet next = 0;
    for (TNodeSet left = layer; left != 0; left &= left - 1) {
      const int node = LowestNode(left);
      levels.Level[node] = d;
      next |= rows[node];
    }
    layer = next & ~levels.Reached;
    levels.Reached |= layer;
  }
  return levels;
}
