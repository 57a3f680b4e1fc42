// Articulation points, bridges and biconnected blocks of the undirected
// graph underneath. Loops are left out: they neither join a block nor make
// a node a cut. Isolated nodes are in no block.
#pragma once

#include <vector>

#include "analysis/node_set.h"

struct TCuts {
  TNodeSet ArticulationPoints = 0;
  std::vector<TNodePair> Bridges;  // From < To, in letter order
  // Each largest biconnected piece with an edge (a lone edge is a block of
  // its two nodes), ordered by their lowest node, then their next, ...
  std::vector<TNodeSet> Blocks;
};

// Hopcroft and Tarjan's depth-first search with a stack of edges: a block
// ends where a child's low point does not climb above its parent. The
// articulation points are the nodes in two blocks or more, the bridges the
// blocks of two nodes. O(n + m) after reading the matrix in O(n^2).
TCuts FindCuts(const TGraph& graph);
