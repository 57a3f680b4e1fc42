// Two-colouring of the undirected graph underneath.
#pragma once

#include <array>

#include "analysis/node_set.h"

struct TBipartite {
  bool Bipartite = true;
  std::array<TNodeSet, 2> Sides{};  // when bipartite; every node on one side
  TWalk OddCycle;                     // when not: a closed walk of odd length
};

TBipartite FindBipartition(const TGraph& graph);
