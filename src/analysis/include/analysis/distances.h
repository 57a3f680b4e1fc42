// Unweighted distances: every edge counts 1, directions followed in a
// directed graph. One breadth-first search from each node over rows of
// neighbours: O(n^2) row operations, O(n^3) at most with the girth.
#pragma once

#include <array>

#include "analysis/node_set.h"

struct TDistances {
  // By node 1..n: the largest distance from the node to another node,
  // NoDistance (infinite) when some node cannot be reached; 0 alone.
  std::array<int, MaxNodes + 1> Eccentricity{};
  // The smallest eccentricity; NoDistance (infinite) when every node's is
  // infinite, and for a graph without nodes.
  int Radius = NoDistance;
  // The largest eccentricity; NoDistance (infinite) when any node's is
  // infinite, and for a graph without nodes.
  int Diameter = NoDistance;
  // The nodes whose eccentricity is the radius, and those whose eccentricity
  // is the diameter; an infinite one equals only an infinite one, so in a
  // graph where no node reaches every other the center is every node.
  TNodeSet Center = 0;
  TNodeSet Periphery = 0;
  // The shortest cycle's length, NoDistance: none. A directed graph counts
  // its directed cycles (A->B->A is one of 2); an undirected one has none
  // shorter than 3. A loop changes no distance and is a cycle of length 1
  // in either kind.
  int Girth = NoDistance;
};

TDistances FindDistances(const TGraph& graph);
