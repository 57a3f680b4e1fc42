// For the tests of the structural analyses: their answers as letters, to
// compare with what a test expects (sets "ACD", edges "AB CD", blocks
// "ABC CD"), and the graph underneath read again from the record.
#pragma once

#include <string>
#include <vector>

#include "analysis/node_set.h"
#include "graph/graph.h"

std::string SetLetters(TNodeSet set);
std::string PairLetters(const std::vector<TNodePair>& pairs);
std::string SetListLetters(const std::vector<TNodeSet>& sets);

// The weight written on the edge from u to v; 1 without weights.
int WeightOn(const TGraph& graph, int u, int v);

// u and v are two nodes with an edge between them either way.
bool JoinedUnderneath(const TGraph& graph, int u, int v);
