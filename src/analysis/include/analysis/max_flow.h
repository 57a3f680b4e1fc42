// The maximum flow between two nodes, edge weights as capacities.
#pragma once

#include <array>
#include <vector>

#include "analysis/node_set.h"

// NoSuchNode comes before SameNode, SameNode before NegativeCapacity.
enum class TFlowRefusal { None, NoSuchNode, SameNode, NegativeCapacity };

struct TMaxFlow {
  TFlowRefusal Refusal = TFlowRefusal::None;
  // The first edge with a negative weight in letter order (From, then To;
  // From < To in an undirected graph), when refused for it.
  TNodePair Negative;
  int From = 0;
  int To = 0;
  int Value = 0;
  // Flow[u][v]: what flows along the edge from u to v (0 against its way).
  // Flows both ways between two nodes cancel, so at most one way carries one.
  std::array<std::array<int, MaxNodes + 1>, MaxNodes + 1> Flow{};
  TNodeSet SourceSide = 0;  // the nodes on From's side of a minimum cut
  // The edges from that side to the other, From on the source side, in
  // letter order; their capacities add up to Value.
  std::vector<TNodePair> MinCut;
};

// Capacities are the edge weights, 1 without weights, and a weight of 0 is
// a capacity of 0; an undirected edge carries flow either way, its weight
// each way. Loops carry nothing and are left out, whatever their weight.
// Edmonds and Karp's shortest augmenting paths, each breadth-first search
// taking lower letters first: O(n^3 m) on the matrix. The source side is
// what the residual graph reaches from From.
TMaxFlow FindMaxFlow(const TGraph& graph, int from, int to);
