// The steps of a step-by-step run as JSON Lines, for programs that check
// them: one object per step, and one for a refused run. Nodes are letters,
// edges two letters ("BC", the walking way, the tree node first), paths,
// cycles and sets of nodes strings of letters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/step_runs.h"

// Step `index` (from 0) on one line without a line end: "file", "step"
// (from 1), then by algorithm
//   dijkstra     "settle", "cost", "via" (null at the start)
//   prim         "node", "edge" (null at the start), "weight", "total"
//   bfs, dfs     "visit", "parent" (null at the start), "depth"
//   topological  "take", "ready" (every node ready after it)
//   euler        "edge", "trail" (the trail after it, "" once complete)
//   flow         "path", "amount", "bottleneck", "total"
std::string StepJson(std::string_view fileName, const TStepRun& run, size_t index);

// A refused run on one line without a line end: "file", "refused" (the
// refusal's name), then what it names: "node" (no_such_node, same_node),
// "edge" (negative_weight, negative_capacity), "unreached" (disconnected),
// "cycle" (directed_cycle), "reason" and "offending" (no_euler_walk). The
// node count is the graph's, kept to 0..26.
std::string StepRefusalJson(std::string_view fileName, const TStepRun& run, int nodeCount);
