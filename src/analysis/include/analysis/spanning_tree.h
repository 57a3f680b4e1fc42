// Minimal cost spanning tree (Prim's method grown from node A).
#pragma once

#include "graph/graph.h"

// Fills SpanningTree and sets TreeCost for a connected undirected graph with
// edge weights; computes ComponentCount when it is missing.
void MinSpanningTree(TGraph& graph);
