// What a Show request marks on the graph, found by running the analysis it
// needs.
#pragma once

#include "display/show_results.h"
#include "graph/graph.h"

struct TShowPicture {
  int Start = 0;      // the node drawn magenta, 0 for none
  TNodeMatrix Marks;  // the edges drawn magenta, [from][to]
};

// Runs the cheapest paths or the spanning tree on the graph and marks the
// result's edges. False when the request cannot be met: a node letter empty,
// not one of the graph's or the same twice, no path between the two, or no
// result for the graph (no weights, no nodes; for the tree also directed or
// not connected).
bool ResolveShowRequest(TGraph& graph, const TShowOptions& options, TShowPicture& picture);
