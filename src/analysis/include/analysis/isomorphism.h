// Whether two graphs are the same up to the letters of their nodes.
#pragma once

#include <array>

#include "analysis/node_set.h"

// The first difference that rules a mapping out, or Same.
enum class TCompareVerdict { Same, Direction, NodeCount, EdgeCount, Weights, Structure };

struct TIsomorphism {
  TCompareVerdict Verdict = TCompareVerdict::Same;
  std::array<int, MaxNodes + 1> Mapping{};  // a's node i is b's node Mapping[i], when Same
};

// Direction and edge weights must match for a mapping to count.
TIsomorphism CompareGraphs(const TGraph& a, const TGraph& b);
