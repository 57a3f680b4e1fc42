// Small graphs written as literals for the exchange tests, and a graph told
// back as text so that a failing comparison shows what differs.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph.h"

struct TSketchEdge {
  char From;
  char To;
  int16_t Weight;  // stored only when the sketch has edge weights
};

struct TGraphSketch {
  int Nodes = 0;
  bool Directed = false;
  std::vector<TSketchEdge> Edges;  // an undirected one once
  bool EdgeWeights = false;
  std::vector<int16_t> NodeWeights;                    // empty: no block
  std::vector<std::pair<int16_t, int16_t>> Positions;  // empty: no blocks
};

// The graph record of the sketch, with an adjacency block always.
std::unique_ptr<TGraph> MakeSketchGraph(const TGraphSketch& sketch);

// The input part of a graph as one line: "directed 3 nodes; A>B=2 ...;
// node weights 1 2 3; positions A(0,0) ...".
std::string DescribeGraph(const TGraph& graph);
