// What the tests of the further analyses share: results as letters (sets
// "ACD", walks "ABCA", edges "AB CD", blocks "ABC CD"), the record read
// again, and small seeded graphs for comparing with brute force.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/euler.h"
#include "analysis/node_set.h"
#include "test_support/letter_graph.h"

// The letters of a set in order: "ACD"; "" for the empty set.
std::string SetLetters(TNodeSet set);

// The letters of a set in order: "ACD"; "-" for the empty set.
std::string LettersOfSet(TNodeSet set);

// Each pair's two letters, a space between pairs: "AB CD".
std::string PairLetters(const std::vector<TNodePair>& pairs);

// Each set's letters, a space between sets: "ABC CD".
std::string SetListLetters(const std::vector<TNodeSet>& sets);

// The letters of a walk: "ABCA"; "-" for the empty walk.
std::string LettersOfWalk(const TWalk& walk);

// MakeLetterGraph, short for the tables of cases.
inline std::unique_ptr<TGraph> Letters(const TLetterGraph& sketch) { return MakeLetterGraph(sketch); }

// A graph of 0..maxNodes nodes at a density the seed picks (from none to
// complete), directed or not, with a loop here and there when `loops`.
std::unique_ptr<TGraph> MakeSmallGraph(uint32_t seed, int maxNodes, bool directed, bool loops);

// The reason's name: "OddDegrees".
const char* EulerReasonName(TEulerReason reason);

// The edge from `from` to `to` is in the record (loops too).
bool HasEdge(const TGraph& graph, int from, int to);

// Joined either way in the record (the graph underneath).
bool Joined(const TGraph& graph, int a, int b);

// u and v are two nodes with an edge between them either way.
bool JoinedUnderneath(const TGraph& graph, int u, int v);

// The weight written on the edge from u to v; 1 without weights.
int WeightOn(const TGraph& graph, int u, int v);
