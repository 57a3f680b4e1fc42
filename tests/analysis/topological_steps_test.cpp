#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>

#include "analysis/depth_first.h"
#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun Topological(const TGraph& graph) { return RecordSteps(graph, TStepAlgorithm::Topological, 0, 0); }

// "CDAB, waiting D AB B -".
std::string Summary(const TStepRun& run) {
  std::string text = StepLetters(run) + ", waiting";
  for (const TStep& step : run.Steps) text += ' ' + LettersOfWalk(step.Waiting);
  return text;
}

struct TTopologicalCase {
  const char* Name;
  TLetterGraph Graph;
  const char* Expected;
};

class TopologicalCases : public testing::TestWithParam<TTopologicalCase> {};

TEST_P(TopologicalCases, TakeTheLowestNodeWithAllItsPredecessorsTaken) {
  auto graph = MakeLetterGraph(GetParam().Graph);
  const TStepRun run = Topological(*graph);
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(Summary(run), GetParam().Expected);
  ExpectSoundSteps(*graph, run);
}

INSTANTIATE_TEST_SUITE_P(
    TopologicalSteps, TopologicalCases,
    testing::Values(
        TTopologicalCase{"Diamond", {.Nodes = 4, .Directed = true, .Edges = "AB AC BD CD"}, "ABCD, waiting BC C D -"},
        // A waits for D although it is the lowest letter.
        TTopologicalCase{"LowestReadyNotLowestLetter", {.Nodes = 4, .Directed = true, .Edges = "DA DB CA"},
                         "CDAB, waiting D AB B -"},
        TTopologicalCase{"NoEdges", {.Nodes = 3, .Directed = true}, "ABC, waiting BC C -"},
        TTopologicalCase{"NoAdjacencyBlock", {.Nodes = 2, .Directed = true, .Adjacency = false}, "AB, waiting B -"},
        TTopologicalCase{"LoopsAreLeftOut", {.Nodes = 2, .Directed = true, .Edges = "AA BA BB"}, "BA, waiting A -"},
        TTopologicalCase{"NoNodes", {.Nodes = 0, .Directed = true}, "-, waiting"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(TopologicalSteps, CountsThePredecessorsLeft) {
  const TStepRun run = Topological(*MakeLetterGraph({.Nodes = 4, .Directed = true, .Edges = "DA DB CA"}));
  ASSERT_EQ(run.Steps.size(), 4u);
  const auto left = [&](size_t step) {
    std::string text;
    for (int node = 1; node <= 4; ++node) text += std::to_string(run.Steps[step].PredecessorsLeft[node]);
    return text;
  };
  EXPECT_EQ(left(0), "1100");
  EXPECT_EQ(left(1), "0000");
}

// The cycle goes round edges of the graph through distinct nodes, from its
// lowest node back to it.
void ExpectCycle(const TGraph& graph, const TWalk& cycle) {
  ASSERT_GE(cycle.size(), 3u) << LettersOfWalk(cycle);
  EXPECT_EQ(cycle.front(), cycle.back());
  EXPECT_EQ(*std::min_element(cycle.begin(), cycle.end()), cycle.front());
  TNodeSet seen = 0;
  for (size_t k = 0; k + 1 < cycle.size(); ++k) {
    EXPECT_TRUE(Follows(graph, cycle[k], cycle[k + 1])) << LettersOfWalk(cycle);
    EXPECT_FALSE(HasNode(seen, cycle[k])) << LettersOfWalk(cycle);
    seen |= NodeBit(cycle[k]);
  }
}

// Refused exactly where the report's depth-first search finds no DAG; else
// each step takes the lowest node whose predecessors are all taken, leaves
// the other such nodes waiting in letter order, and counts what each node
// still waits for.
void ExpectTopological(const TGraph& graph) {
  const TStepRun run = Topological(graph);
  auto copy = MakeEdgelessGraph(graph.NodeCount, true);
  copy->Adjacency = std::make_unique<TNodeMatrix>(*graph.Adjacency);
  DepthFirstOrder(*copy);
  if (graph.NodeCount > 0 && copy->IsDag == 0) {
    ASSERT_EQ(run.Refusal, TStepRefusal::DirectedCycle);
    ExpectCycle(graph, run.Cycle);
    return;
  }
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  ASSERT_EQ(run.Steps.size(), static_cast<size_t>(graph.NodeCount));
  ExpectSoundSteps(graph, run);
  TNodeSet taken = 0;
  const auto predecessorsLeft = [&](int v) {
    int count = 0;
    for (int u = 1; u <= graph.NodeCount; ++u) count += Follows(graph, u, v) && !HasNode(taken, u) ? 1 : 0;
    return count;
  };
  for (const TStep& step : run.Steps) {
    int lowest = 0;
    for (int v = graph.NodeCount; v >= 1; --v) lowest = !HasNode(taken, v) && predecessorsLeft(v) == 0 ? v : lowest;
    EXPECT_EQ(step.Node, lowest);
    taken |= NodeBit(step.Node);
    TWalk ready;
    for (int v = 1; v <= graph.NodeCount; ++v) {
      EXPECT_EQ(step.PredecessorsLeft[v], predecessorsLeft(v)) << NodeLetter(v);
      if (!HasNode(taken, v) && predecessorsLeft(v) == 0) ready.push_back(v);
    }
    EXPECT_EQ(LettersOfWalk(step.Waiting), LettersOfWalk(ready));
  }
}

// A directed graph without a cycle: the edges of a random one that go up
// a seeded ranking of its nodes.
std::unique_ptr<TGraph> MakeRandomDag(uint32_t seed) {
  auto graph = MakeSmallGraph(seed, 9, true, seed % 3 == 0);
  std::vector<int> rank(graph->NodeCount + 1);
  std::iota(rank.begin(), rank.end(), 0);
  std::shuffle(rank.begin() + 1, rank.end(), std::mt19937(seed));
  for (int u = 1; u <= graph->NodeCount; ++u) {
    for (int v = 1; v <= graph->NodeCount; ++v) {
      if (u != v && rank[u] > rank[v]) graph->Adjacency->At(u, v) = 0;
    }
  }
  return graph;
}

TEST(TopologicalSteps, KahnOnSmallRandomGraphs) {
  ForSmallGraphs(80, 1, 1, [](const TGraph& graph) {
    if (graph.Directed) {
      ExpectTopological(graph);
    } else {
      EXPECT_EQ(Topological(graph).Refusal, TStepRefusal::UndirectedGraph);
    }
  });
}

TEST(TopologicalSteps, KahnOnSmallRandomDags) {
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    auto graph = MakeRandomDag(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ExpectTopological(*graph);
    EXPECT_EQ(Topological(*graph).Refusal, TStepRefusal::None);
  }
}

TEST(TopologicalSteps, LargeCycleIsNamedWhole) {
  auto graph = MakeEdgelessGraph(MaxNodes, true);
  for (int node = 1; node <= MaxNodes; ++node) AddGraphEdge(*graph, node % MaxNodes + 1, node);
  const TStepRun run = Topological(*graph);
  EXPECT_EQ(run.Refusal, TStepRefusal::DirectedCycle);
  EXPECT_EQ(LettersOfWalk(run.Cycle), "AZYXWVUTSRQPONMLKJIHGFEDCBA");
}

}  // namespace
