// The graph's edges and positions as the export formats list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/graph.h"

struct TGraphEdge {
  int From;
  int To;
  int16_t Weight;  // 0 when the graph has no edge weights
};

// Every edge in row order: each non-zero adjacency entry off the diagonal,
// an undirected edge once (from the lower node, where either entry is set).
// O(n^2).
std::vector<TGraphEdge> ListEdges(const TGraph& graph);

// True when the graph has both position blocks.
bool HasPositions(const TGraph& graph);

// The node's letter as a one-character string.
std::string NodeName(int node);
