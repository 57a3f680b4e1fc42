// Dijkstra's and Prim's runs are one scheme: take the waiting node of least
// cost, then offer each node it leads to a cost through it. They differ in
// the cost offered.
#pragma once

#include "step_support.h"

enum class TOfferedCost {
  PathCost,    // the taken node's cost plus the edge's weight (Dijkstra)
  EdgeWeight,  // the edge's weight alone (Prim), added up in Total
};

// Grows from `from` along the rows' edges until nothing waits, a step for
// each node taken. A node keeps a lower offer, or an equal one from a lower
// node. O(n^2).
void GrowCheapestFirst(const TGraph& graph, const TNodeRows& rows, int from, TOfferedCost offered, TStepRun& run);
