// A largest clique, a largest independent set and a smallest vertex cover of
// the undirected graph underneath. Loops are left out: a node with a loop
// may stand in an independent set.
#pragma once

#include "analysis/node_set.h"

struct TCliques {
  // Of all largest cliques the first by letters (its lowest node first,
  // then its next, ...): ABE before ACD.
  TNodeSet Clique = 0;
  // Of all largest independent sets the first by letters likewise.
  TNodeSet IndependentSet = 0;
  TNodeSet VertexCover = 0;  // the nodes outside the independent set
};

// Branch and bound over bit sets, nodes branched on in letter order so that
// the first largest clique reached is the first by letters; the bound of
// each branch is the number of colours of a greedy colouring of the nodes
// left to it. The independent set is the largest clique of the complement.
// Exponential in the worst case, as the problem is: each branch is another
// clique, so at most 2^n branches of O(n^2) bit steps each, and the bound
// cuts all but a few.
TCliques FindCliques(const TGraph& graph);
