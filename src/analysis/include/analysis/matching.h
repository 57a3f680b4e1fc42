// A maximum matching of the undirected graph underneath.
#pragma once

#include <vector>

#include "analysis/node_set.h"

struct TMatching {
  std::vector<TNodePair> Edges;  // From < To, in letter order
  int Weight = 0;                // the matched edges' total weight (their count without weights)
};

// The most edges; among those the largest total weight when there are
// weights, negative and zero weights included. The weight of an edge of a
// directed graph is the larger of its two ways where both are there; loops
// are left out. Edmonds' weighted blossom algorithm with integer duals, each
// weight raised by one constant larger than any difference of total weights
// so that one more edge always wins: O(n^3). Among equally good matchings it
// is the one the search reaches taking nodes in letter order, the same one
// for the same graph every time.
TMatching FindMaxMatching(const TGraph& graph);
