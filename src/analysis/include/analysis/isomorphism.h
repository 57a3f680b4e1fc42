// Whether two graphs are the same up to the letters of their nodes.
#pragma once

#include <array>

#include "analysis/node_set.h"

// The first difference that rules a mapping out, or Same. Checked in this
// order: Direction (one directed, the other not), NodeCount, EdgeCount
// (a loop counts as an edge of its node), Weights (the multisets of edge
// weights differ, or only one of two graphs with edges has weights),
// Structure (no mapping carries the edges onto the edges).
enum class TCompareVerdict { Same, Direction, NodeCount, EdgeCount, Weights, Structure };

struct TIsomorphism {
  TCompareVerdict Verdict = TCompareVerdict::Same;
  std::array<int, MaxNodes + 1> Mapping{};  // a's node i is b's node Mapping[i], when Same
};

// A mapping counts when it carries each edge of a, loops included, onto an
// edge of b the same way round with the same weight, and misses none of b's.
// An undirected graph is read underneath (an edge written one way only is an
// edge), an edge's weight being the one written from its lower node where
// that is written. Colour refinement of both graphs together (each node's
// colour and the colours and weights of its edges, until no class splits),
// then backtracking that gives the lowest node of a smallest class of a each
// node of b in that class in letter order, refining again after each step;
// a complete mapping is checked edge by edge. O(n^3) a step of the search,
// exponential in the worst case but a few steps for the graphs of 26 nodes.
TIsomorphism CompareGraphs(const TGraph& a, const TGraph& b);
