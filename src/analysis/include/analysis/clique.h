// A largest clique, a largest independent set and a smallest vertex cover of
// the undirected graph underneath.
#pragma once

#include "analysis/node_set.h"

struct TCliques {
  TNodeSet Clique = 0;
  TNodeSet IndependentSet = 0;
  TNodeSet VertexCover = 0;  // the nodes outside the independent set
};

TCliques FindCliques(const TGraph& graph);
