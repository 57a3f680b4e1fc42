// The shapes the further analyses answer in: sets of nodes, edges as pairs
// of ends, walks as node sequences. Nodes are numbered 1..26 as in the record.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/graph.h"

// Bit node-1 stands for node `node`.
using TNodeSet = uint32_t;

constexpr TNodeSet NodeBit(int node) { return TNodeSet{1} << (node - 1); }
constexpr bool HasNode(TNodeSet set, int node) { return (set & NodeBit(node)) != 0; }
// Every node of a graph of `count` nodes.
constexpr TNodeSet AllNodes(int count) { return count <= 0 ? 0 : (~TNodeSet{0}) >> (32 - count); }

// An edge by its two ends; in an undirected graph From is the lower node
// unless the result says otherwise (a walk's edge keeps its walking way).
struct TNodePair {
  int From = 0;
  int To = 0;
  bool operator==(const TNodePair&) const = default;
};

// Nodes in walk order; a closed walk (a cycle, a circuit) ends with the node
// it began with. Empty means none.
using TWalk = std::vector<int>;

// The distance, eccentricity or length that does not exist: a node that
// cannot be reached, a graph without a cycle.
constexpr int NoDistance = -1;
