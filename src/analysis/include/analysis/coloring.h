// An exact colouring of the undirected graph underneath.
#pragma once

#include <array>

#include "analysis/node_set.h"

struct TColoring {
  int ChromaticNumber = 0;                // 0 for a graph without nodes
  std::array<int, MaxNodes + 1> ColorOf{};  // by node 1..n, colours from 1
};

TColoring FindColoring(const TGraph& graph);
