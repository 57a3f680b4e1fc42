// What the tests of the step runs share: the record read again the way the
// runs are to read it, runs as letters, the checks every run must pass, and
// the seeded graphs they run on.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "analysis/step_runs.h"

// The runs follow the edge from u to v: not a loop, and either way of the
// matrix when undirected.
bool Follows(const TGraph& graph, int u, int v);

// The weight they give it: as written when directed, where the matrix holds
// it from the lower end when undirected, 1 without EdgeWeights.
int WeightOf(const TGraph& graph, int u, int v);

// The fewest edges from `from` to each node along Follows; NoDistance where
// there is no path.
std::array<int, MaxNodes + 1> EdgeCounts(const TGraph& graph, int from);

const char* RefusalName(TStepRefusal refusal);

// "NegativeWeight BD", "Disconnected CD", "DirectedCycle ABCA",
// "NoEulerWalk OddDegrees ABCD" or "None": the refusal with what it names.
std::string RefusalSummary(const TStepRun& run);

// The steps' nodes as letters, "ACB"; "-" when there are none.
std::string StepLetters(const TStepRun& run);

// "A0- C1A B3C, unreached D": each step's node, value and the node it came
// from, then the nodes the run did not reach.
std::string NodeSteps(const TStepRun& run);

// What waits after each step: "A B BC CD".
std::string WaitingLists(const TStepRun& run);

// An edge as letters, "AB"; a missing end is "-".
std::string EdgeLetters(TNodePair edge);

// The steps' edges as letters, "AB BC".
std::string StepEdges(const TStepRun& run);

// What every run must keep to: a refused run has no steps; in a run over
// nodes each step adds its own node, not done before, to Done, and nothing
// waits twice or is done, but for a search, where all that waits is done; every marked edge is one the run follows.
void ExpectSoundSteps(const TGraph& graph, const TStepRun& run);

// Calls `check` on seeded graphs of up to 8 nodes, directed and undirected,
// some with loops: without weights, then weighted from lowest..highest.
void ForSmallGraphs(int seeds, int lowest, int highest, const std::function<void(const TGraph&)>& check);
