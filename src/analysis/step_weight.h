// The weight of an edge as the step runs and the maximum flow read it, kept
// apart from the rows they walk so that the two ways of reading the record
// meet in one place.
#pragma once

#include "analysis/node_set.h"

// The weight of the edge from `from` to `to` (joined that way): as written
// in a directed graph, the graph underneath's weight in an undirected one;
// 1 without EdgeWeights.
int StepWeight(const TGraph& graph, int from, int to);

// The first edge of nodes 1..count in letter order (From, then To; From < To
// when undirected) weighing less than 0, loops left out; false when none.
bool FindNegativeEdge(const TGraph& graph, int count, TNodePair& negative);
