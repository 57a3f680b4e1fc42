// Edge count, incidence matrix and node degrees over the adjacency matrix.
#pragma once

#include "graph/graph.h"

// Sets EdgeCount: the non-zero adjacency entries, halved when undirected.
void CountEdges(TGraph& graph);

// The edges as BuildIncidence counts them (a loop of an undirected graph is
// not one, a loop of a directed graph is), without building anything.
int IncidenceEdgeCount(const TGraph& graph);

// Sets EdgeCount and builds Incidence (tail -1, head +1; +1 at both ends of
// an undirected edge), edges numbered in scan order.
void BuildIncidence(TGraph& graph);

// Fills OutDegree and InDegree from the positive adjacency entries.
void CountDegrees(TGraph& graph);
