// A maximum matching of the undirected graph underneath.
#pragma once

#include <vector>

#include "analysis/node_set.h"

struct TMatching {
  std::vector<TNodePair> Edges;  // From < To, in letter order
  int Weight = 0;                // the matched edges' total weight (their count without weights)
};

// The most edges; among those the largest total weight when there are weights.
TMatching FindMaxMatching(const TGraph& graph);
