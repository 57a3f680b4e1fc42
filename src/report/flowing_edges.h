// The edges a maximum flow runs along, as the report and its JSON list them.
#pragma once

#include <vector>

#include "analysis/max_flow.h"
#include "graph/graph.h"

struct TFlowingEdge {
  TNodePair Edge;  // in the way the flow goes
  int Flow;
  int Capacity;  // the edge's weight, 1 without weights
};

// Every edge among the first n nodes that carries flow, in letter order of
// its ends; loops carry none.
std::vector<TFlowingEdge> FlowingEdges(const TGraph& graph, const TMaxFlow& flow, int n);
