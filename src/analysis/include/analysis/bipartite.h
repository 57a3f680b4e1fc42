// Two-colouring of the undirected graph underneath (a directed edge joins
// its ends either way). Breadth-first levels from each component's lowest
// node give the sides, O(n^2); when an edge joins two nodes of one side,
// a breadth-first search from every node finds a shortest odd cycle, O(n^3).
#pragma once

#include <array>

#include "analysis/node_set.h"

struct TBipartite {
  bool Bipartite = true;
  // When bipartite: every node on one side, each component's lowest node on
  // side 0, so a graph without edges has every node on side 0. Both empty
  // when not bipartite and for a graph without nodes.
  std::array<TNodeSet, 2> Sides{};
  // When not: a shortest odd cycle of the graph underneath (it may walk a
  // directed edge against its direction), closed, beginning at the lowest
  // node that lies on a shortest odd cycle. A loop is the odd cycle of
  // length 1: the lowest node with a loop gives "AA".
  TWalk OddCycle;
};

TBipartite FindBipartition(const TGraph& graph);
