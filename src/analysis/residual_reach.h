// The capacities of a flow and its residual graph, what can still be sent
// from each node to each other, and what that reaches breadth first: shared
// by the maximum flow and its step-by-step run, so that both read the same
// capacities and take the same augmenting paths.
#pragma once

#include <array>

#include "node_rows.h"

using TFlowMatrix = std::array<std::array<int, MaxNodes + 1>, MaxNodes + 1>;

// Each edge of the rows weighs its capacity as StepWeight reads it, an
// undirected edge either way; loops, in no row, carry nothing.
TFlowMatrix FlowCapacities(const TGraph& graph, const TNodeRows& rows);

// The nodes the residual graph of nodes 1..n reaches from `from`, breadth
// first in letter order; parent[v] is the node v was reached from.
TNodeSet ResidualReach(const TFlowMatrix& residual, int n, int from, std::array<int, MaxNodes + 1>& parent);
