// What a Show request marks on the graph, found by running the analysis it
// needs.
#pragma once

#include "display/show_results.h"
#include "graph/graph.h"

struct TShowPicture {
  int Start = 0;      // the node drawn magenta, 0 for none
  TNodeMatrix Marks;  // the edges drawn magenta, [from][to]
};

// Why a request cannot be met.
enum class TShowRefusal {
  None,          // it can: the picture is there
  NoSuchNode,    // a node letter empty or not one of the graph's
  SameNode,      // the path from a node to itself
  NoPath,        // nothing leads from the one node to the other
  NoWeights,     // the graph has no edge weights
  Directed,      // the tree of a directed graph
  Disconnected,  // the tree of a graph in pieces
  NoResult,      // the analysis answered nothing else (no nodes, no memory)
};

// Runs the cheapest paths or the spanning tree on the graph and marks the
// result's edges. None when the picture is there, else why the request
// cannot be met: a node letter empty, not one of the graph's or the same
// twice, no path between the two, or no result for the graph (no weights,
// no nodes; for the tree also directed or not connected).
TShowRefusal ResolveShowRequestWhy(TGraph& graph, const TShowOptions& options, TShowPicture& picture);

// Draws the graph as Show draws the picture: DrawGraph with the marked
// edges and the start node in magenta.
void DrawShowPicture(const TGraph& graph, const TShowPicture& picture);
