// The residual graph of a flow, what can still be sent from each node to
// each other, and what it reaches breadth first: shared by the maximum flow
// and its step-by-step run, so that both take the same augmenting paths.
#pragma once

#include <array>

#include "analysis/node_set.h"

using TFlowMatrix = std::array<std::array<int, MaxNodes + 1>, MaxNodes + 1>;

// The nodes the residual graph of nodes 1..n reaches from `from`, breadth
// first in letter order; parent[v] is the node v was reached from.
TNodeSet ResidualReach(const TFlowMatrix& residual, int n, int from, std::array<int, MaxNodes + 1>& parent);
