// Minimal cost paths between all pairs, eccentricities and the center.
#pragma once

#include <string>

#include "graph/graph.h"

// Fills PathCost and PathVia (needs EdgeWeights and at least one node).
void MinCostPaths(TGraph& graph);

// The letters of the inner nodes of the cheapest path from `from` to `to`,
// in path order; empty for a direct edge or a pair without a path.
std::string PathString(const TGraph& graph, int from, int to);

// Fills Eccentricity and sets Center, computing the paths when missing.
void Eccentricities(TGraph& graph);
