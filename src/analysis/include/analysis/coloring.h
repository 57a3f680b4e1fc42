// An exact colouring of the undirected graph underneath: DSATUR branch and
// bound, stopped at a lower bound from the largest clique and the largest
// independent set (each found by branch and bound with a colouring bound).
// Exponential in the worst case; a few thousand steps on most graphs of 26.
#pragma once

#include <array>

#include "analysis/node_set.h"

// A loop is passed over: no colouring could give a node another colour
// than its own, so the colouring is that of the graph without its loops.
struct TColoring {
  int ChromaticNumber = 0;                // 0 for a graph without nodes
  // By node 1..n, colours from 1, each colour class numbered by its lowest
  // node: A has colour 1, the lowest node not of colour 1 has colour 2, ...
  std::array<int, MaxNodes + 1> ColorOf{};
};

TColoring FindColoring(const TGraph& graph);
