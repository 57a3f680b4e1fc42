// Reading the optional adjacency block inside the analyses: a graph without
// the block has no edges.
#pragma once

#include <cstdint>

#include "graph/graph.h"

inline int16_t AdjacencyAt(const TGraph& graph, int from, int to) {
  return graph.Adjacency ? graph.Adjacency->At(from, to) : int16_t{0};
}
