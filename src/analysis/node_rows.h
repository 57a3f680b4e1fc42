// The further analyses' view of the adjacency: one set of neighbours per
// node, so that their searches work on whole rows at once.
#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "analysis/node_set.h"

// The record's node count kept to 0..26.
inline int ClampedNodeCount(const TGraph& graph) { return std::clamp<int>(graph.NodeCount, 0, MaxNodes); }

struct TNodeRows {
  int Count = 0;  // nodes 1..Count: the record's count kept to 0..26
  bool Directed = false;
  TNodeSet All = 0;                             // every node
  std::array<TNodeSet, MaxNodes + 1> Out{};     // the heads of each node's edges
  std::array<TNodeSet, MaxNodes + 1> In{};      // the tails of the edges into each node
  std::array<TNodeSet, MaxNodes + 1> Joined{};  // the undirected graph underneath
  TNodeSet Loops = 0;                           // the nodes with an edge to themselves
};

// The rows of a record; loops stand only in Loops, never in a row. An
// undirected record's rows are made symmetric (an entry either way joins).
TNodeRows ReadNodeRows(const TGraph& graph);

// Each node's row of Out with its loop put back: the edges an Euler walk
// takes, a loop walked once as a step from its node to itself.
std::array<TNodeSet, MaxNodes + 1> EdgesWithLoops(const TNodeRows& rows);

struct TNodeLevels {
  std::array<int, MaxNodes + 1> Level;  // by node: edges from the source, -1 where not reached
  TNodeSet Reached = 0;
};

// Breadth-first levels from `source` along `rows`, a whole level at a time.
// O(n) row unions.
TNodeLevels LevelsFrom(const std::array<TNodeSet, MaxNodes + 1>& rows, int source);

// The lowest node of a set that is not empty.
inline int LowestNode(TNodeSet set) { return std::countr_zero(set) + 1; }

inline int SizeOf(TNodeSet set) { return std::popcount(set); }

// The nodes above `node`.
constexpr TNodeSet NodesAbove(int node) { return node >= 32 ? 0 : ~TNodeSet{0} << node; }
