// The Prufer code of an undirected tree.
#pragma once

#include "graph/graph.h"

// Fills PruferCode[1..n-1] when the graph is an undirected tree of at least
// two nodes; computes EdgeCount and ComponentCount when they are missing.
void BuildPrufer(TGraph& graph);
