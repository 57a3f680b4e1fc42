// What the step runs share inside the library: the start of a run, its
// refusal, marking edges and putting waiting nodes in order.
#pragma once

#include "analysis/step_runs.h"
#include "node_rows.h"

// A run of `algorithm` between the nodes asked, with no steps yet.
TStepRun StartRun(TStepAlgorithm algorithm, int from, int to);

// The run refused for `refusal`, its steps dropped.
TStepRun Refuse(TStepRun run, TStepRefusal refusal);

inline bool IsNodeOf(const TNodeRows& rows, int node) { return node >= 1 && node <= rows.Count; }

// Marks the edge from `from` to `to`, and back in an undirected graph.
void MarkEdge(TEdgeRows& marked, bool directed, int from, int to);

// Visits `node` from `parent` (0 at the search's start) in the state of a
// search, as the step's node and edge, one deeper than its parent.
void VisitNode(TStep& state, bool directed, int parent, int node);

// The nodes of a set in letter order.
TWalk NodesOf(TNodeSet set);

// The nodes of a set by cost, the lower letter first among equal costs.
TWalk NodesByCost(TNodeSet set, const TStepNodeValues& cost);

// The node of least cost in a set that is not empty, the lower letter
// among equals.
int CheapestNode(TNodeSet set, const TStepNodeValues& cost);
