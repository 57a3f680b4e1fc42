// Sample graphs built through the graph API: the shipped examples and the
// larger graphs the benchmarks and the fuzz corpus use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graph/graph.h"

struct TExampleGraph {
  std::string FileName;
  std::unique_ptr<TGraph> Graph;
};

// The graphs shipped in examples/, with their file names.
std::vector<TExampleGraph> MakeExampleGraphs();

// A complete graph of `nodeCount` nodes (1..26) with node weights, edge
// weights (different for most pairs) and positions on a circle.
std::unique_ptr<TGraph> MakeWeightedCompleteGraph(int nodeCount, bool directed);
