// Articulation points, bridges and biconnected blocks of the undirected
// graph underneath.
#pragma once

#include <vector>

#include "analysis/node_set.h"

struct TCuts {
  TNodeSet ArticulationPoints = 0;
  std::vector<TNodePair> Bridges;  // From < To, in letter order
  std::vector<TNodeSet> Blocks;    // each largest biconnected piece with an edge
};

TCuts FindCuts(const TGraph& graph);
