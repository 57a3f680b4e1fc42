#include "analysis/step_runs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graph/graph_families.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TEST(StepAlgorithms, NamesAsTheCommandLineSpellsThem) {
  std::string names;
  for (const TStepAlgorithmName& row : StepAlgorithms) {
    names += std::string(row.Name) + (row.NeedsFrom ? " from" : "") + (row.NeedsTo ? " to" : "") + ", ";
  }
  EXPECT_EQ(names, "dijkstra from, prim from, bfs from, dfs from, topological, euler, flow from to, ");
}

TEST(StepAlgorithms, FindsEachByItsExactName) {
  std::set<std::string_view> titles;
  for (const TStepAlgorithmName& row : StepAlgorithms) {
    const TStepAlgorithmName* found = FindStepAlgorithm(row.Name);
    ASSERT_NE(found, nullptr) << row.Name;
    EXPECT_EQ(found->Algorithm, row.Algorithm);
    EXPECT_EQ(&StepAlgorithmName(row.Algorithm), found);
    EXPECT_FALSE(row.Title.empty());
    titles.insert(row.Title);
  }
  EXPECT_EQ(titles.size(), StepAlgorithms.size());
  for (const char* name : {"", "Dijkstra", "dfs ", "kahn", "topo", "flows"}) {
    EXPECT_EQ(FindStepAlgorithm(name), nullptr) << name;
  }
}

struct TRefusalCase {
  const char* Name;
  TStepAlgorithm Algorithm;
  TLetterGraph Graph;
  int From;
  int To;
  const char* Expected;
};

class StepRefusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(StepRefusals, RefuseWithTheReasonWhatItNamesAndNoSteps) {
  const TRefusalCase& c = GetParam();
  const TStepRun run = RecordSteps(*MakeLetterGraph(c.Graph), c.Algorithm, c.From, c.To);
  EXPECT_EQ(RefusalSummary(run), c.Expected);
  EXPECT_TRUE(run.Steps.empty());
  EXPECT_TRUE(run.Walk.empty());
  EXPECT_EQ(run.Unreached, 0u);
  EXPECT_EQ(run.Algorithm, c.Algorithm);
  EXPECT_EQ(run.From, c.From);
  EXPECT_EQ(run.To, c.To);
}

constexpr TStepAlgorithm Dijkstra = TStepAlgorithm::Dijkstra;
constexpr TStepAlgorithm Prim = TStepAlgorithm::Prim;
constexpr TStepAlgorithm Topological = TStepAlgorithm::Topological;
constexpr TStepAlgorithm Euler = TStepAlgorithm::Euler;
constexpr TStepAlgorithm Flow = TStepAlgorithm::Flow;

const TLetterGraph Negatives = {.Nodes = 4, .Directed = true, .Edges = "CB-1 BD-2 AB1 DA-3", .EdgeWeights = true};

INSTANTIATE_TEST_SUITE_P(
    StepRuns, StepRefusals,
    testing::Values(
        TRefusalCase{"DijkstraNoNodes", Dijkstra, {.Nodes = 0}, 1, 0, "NoSuchNode"},
        TRefusalCase{"DijkstraNodeZero", Dijkstra, {.Nodes = 3}, 0, 0, "NoSuchNode"},
        TRefusalCase{"DijkstraPastTheLastNode", Dijkstra, {.Nodes = 3}, 4, 0, "NoSuchNode"},
        TRefusalCase{"DijkstraNoSuchNodeBeforeNegative", Dijkstra, Negatives, 5, 0, "NoSuchNode"},
        TRefusalCase{"DijkstraFirstNegativeInLetterOrder", Dijkstra, Negatives, 1, 0, "NegativeWeight BD"},
        TRefusalCase{"DijkstraUndirectedNegativeByItsLowerEnd", Dijkstra,
                     {.Nodes = 4, .Edges = "DC-1 CB2", .EdgeWeights = true}, 1, 0, "NegativeWeight CD"},
        TRefusalCase{"DijkstraNegativeOutOfReachToo", Dijkstra,
                     {.Nodes = 4, .Directed = true, .Edges = "AB1 DC-4", .EdgeWeights = true}, 1, 0,
                     "NegativeWeight DC"},
        TRefusalCase{"PrimNoNodes", Prim, {.Nodes = 0}, 1, 0, "NoSuchNode"},
        TRefusalCase{"PrimNodeZero", Prim, {.Nodes = 2, .Edges = "AB"}, 0, 0, "NoSuchNode"},
        TRefusalCase{"PrimNoSuchNodeBeforeDirected", Prim, {.Nodes = 2, .Directed = true}, 3, 0, "NoSuchNode"},
        TRefusalCase{"PrimDirected", Prim, {.Nodes = 2, .Directed = true, .Edges = "AB BA"}, 1, 0, "DirectedGraph"},
        TRefusalCase{"PrimDisconnected", Prim, {.Nodes = 4, .Edges = "AB CD"}, 2, 0, "Disconnected CD"},
        TRefusalCase{"PrimNoAdjacencyBlock", Prim, {.Nodes = 3, .Adjacency = false}, 3, 0, "Disconnected AB"},
        TRefusalCase{"BreadthFirstNoSuchNode", TStepAlgorithm::BreadthFirst, {.Nodes = 3}, 4, 0, "NoSuchNode"},
        TRefusalCase{"DepthFirstNoSuchNode", TStepAlgorithm::DepthFirst, {.Nodes = 3}, -1, 0, "NoSuchNode"},
        TRefusalCase{"TopologicalUndirected", Topological, {.Nodes = 3, .Edges = "AB"}, 0, 0, "UndirectedGraph"},
        TRefusalCase{"TopologicalUndirectedWithoutNodes", Topological, {.Nodes = 0}, 0, 0, "UndirectedGraph"},
        TRefusalCase{"TopologicalTriangle", Topological, {.Nodes = 3, .Directed = true, .Edges = "AB BC CA"}, 0, 0,
                     "DirectedCycle ABCA"},
        TRefusalCase{"TopologicalBothWays", Topological, {.Nodes = 2, .Directed = true, .Edges = "AB BA"}, 0, 0,
                     "DirectedCycle ABA"},
        // Everything but A waits; walking back from B: C, D, then B again.
        TRefusalCase{"TopologicalCycleAfterSomeTaken", Topological,
                     {.Nodes = 4, .Directed = true, .Edges = "AD DC CB BD"}, 0, 0, "DirectedCycle BDCB"},
        // B and D wait only behind the cycle C-E-C.
        TRefusalCase{"TopologicalCycleBehindOthers", Topological,
                     {.Nodes = 5, .Directed = true, .Edges = "CB EC CE AE BD"}, 0, 0, "DirectedCycle CEC"},
        TRefusalCase{"EulerNoNodes", Euler, {.Nodes = 0}, 0, 0, "NoEulerWalk NoEdges"},
        TRefusalCase{"EulerNoAdjacencyBlock", Euler, {.Nodes = 2, .Adjacency = false}, 0, 0, "NoEulerWalk NoEdges"},
        TRefusalCase{"EulerOddDegrees", Euler, {.Nodes = 4, .Edges = "AB AC AD BC BD CD"}, 0, 0,
                     "NoEulerWalk OddDegrees ABCD"},
        TRefusalCase{"EulerUnbalanced", Euler, {.Nodes = 3, .Directed = true, .Edges = "AB CB"}, 0, 0,
                     "NoEulerWalk UnbalancedDegrees ABC"},
        TRefusalCase{"EulerSeparatePieces", Euler, {.Nodes = 6, .Edges = "AB BC CA DE EF FD"}, 0, 0,
                     "NoEulerWalk SeparatePieces"},
        TRefusalCase{"FlowNoSuchSink", Flow, {.Nodes = 3}, 1, 4, "NoSuchNode"},
        TRefusalCase{"FlowNoSuchNodeBeforeSameNode", Flow, {.Nodes = 3}, 5, 5, "NoSuchNode"},
        TRefusalCase{"FlowSameNodeBeforeNegative", Flow, Negatives, 1, 1, "SameNode"},
        TRefusalCase{"FlowNegative", Flow, Negatives, 1, 4, "NegativeCapacity BD"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Records a file may hold: more nodes than there can be, fewer than none,
// no adjacency, rows that are not symmetric, weights at the ends of 16 bits.
TEST(StepRuns, EveryAlgorithmTakesAnyRecord) {
  auto many = MakeCompleteGraph(MaxNodes);
  many->NodeCount = 40;
  auto none = MakeCompleteGraph(3);
  none->NodeCount = -5;
  auto bare = MakeLetterGraph({.Nodes = 5, .Adjacency = false});
  auto lopsided = MakeLetterGraph({.Nodes = 4, .Edges = "AB BC CD"});
  lopsided->Adjacency->At(2, 1) = 0;
  auto extreme = MakeRandomlyWeightedGraph(*MakeCompleteGraph(MaxNodes), 3, -32768, 32767);
  for (const TGraph* graph : {many.get(), none.get(), bare.get(), lopsided.get(), extreme.get()}) {
    for (const TStepAlgorithmName& row : StepAlgorithms) {
      for (int from : {-1, 0, 1, 5, 26, 27}) {
        const TStepRun run = RecordSteps(*graph, row.Algorithm, from, 26 - from);
        ExpectSoundSteps(*graph, run);
        EXPECT_LE(run.Steps.size(), static_cast<size_t>(MaxEdges));
      }
    }
  }
}

TEST(StepRuns, TheClampedNodeCountIsUsed) {
  auto many = MakeCompleteGraph(MaxNodes);
  many->NodeCount = 40;
  EXPECT_EQ(RecordSteps(*many, TStepAlgorithm::BreadthFirst, 1, 0).Steps.size(), static_cast<size_t>(MaxNodes));
  EXPECT_EQ(RecordSteps(*many, TStepAlgorithm::BreadthFirst, 27, 0).Refusal, TStepRefusal::NoSuchNode);
}

}  // namespace
