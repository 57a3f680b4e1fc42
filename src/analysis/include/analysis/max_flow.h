// The maximum flow between two nodes, edge weights as capacities.
#pragma once

#include <array>
#include <vector>

#include "analysis/node_set.h"

enum class TFlowRefusal { None, NoSuchNode, SameNode, NegativeCapacity };

struct TMaxFlow {
  TFlowRefusal Refusal = TFlowRefusal::None;
  TNodePair Negative;  // the edge with a negative weight, when refused for it
  int From = 0;
  int To = 0;
  int Value = 0;
  // Flow[u][v]: what flows along the edge from u to v (0 against its way).
  std::array<std::array<int, MaxNodes + 1>, MaxNodes + 1> Flow{};
  TNodeSet SourceSide = 0;       // the nodes on From's side of a minimum cut
  std::vector<TNodePair> MinCut; // the edges from that side to the other
};

// Capacities are the edge weights, 1 without weights; an undirected edge
// carries flow either way.
TMaxFlow FindMaxFlow(const TGraph& graph, int from, int to);
