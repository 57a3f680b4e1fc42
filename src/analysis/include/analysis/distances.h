// Unweighted distances: every edge counts 1, directions followed in a
// directed graph.
#pragma once

#include <array>

#include "analysis/node_set.h"

struct TDistances {
  // By node 1..n: the largest distance from the node to another node,
  // NoDistance (infinite) when some node cannot be reached; 0 alone.
  std::array<int, MaxNodes + 1> Eccentricity{};
  int Radius = NoDistance;    // the smallest eccentricity (NoDistance: infinite)
  int Diameter = NoDistance;  // the largest eccentricity (NoDistance: infinite)
  TNodeSet Center = 0;        // the nodes whose eccentricity is the radius
  TNodeSet Periphery = 0;     // the nodes whose eccentricity is the diameter
  int Girth = NoDistance;     // the shortest cycle's length, NoDistance: none
};

TDistances FindDistances(const TGraph& graph);
