#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analysis/paths.h"
#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun Dijkstra(const TGraph& graph, int from) { return RecordSteps(graph, TStepAlgorithm::Dijkstra, from, 0); }

// The cheapest cost from `from` to each node by relaxing every edge n times
// over; NoCost where there is no path. Needs no negative weight.
TStepNodeValues BruteCosts(const TGraph& graph, int from) {
  TStepNodeValues cost = FilledNodeValues(NoCost);
  cost[from] = 0;
  for (int round = 0; round < graph.NodeCount; ++round) {
    for (int u = 1; u <= graph.NodeCount; ++u) {
      for (int v = 1; v <= graph.NodeCount; ++v) {
        if (cost[u] != NoCost && Follows(graph, u, v)) cost[v] = std::min(cost[v], cost[u] + WeightOf(graph, u, v));
      }
    }
  }
  return cost;
}

struct TDijkstraCase {
  const char* Name;
  TLetterGraph Graph;
  char From;
  const char* Expected;
};

class DijkstraCases : public testing::TestWithParam<TDijkstraCase> {};

TEST_P(DijkstraCases, SettleEachNodeWithItsCostAndVia) {
  auto graph = MakeLetterGraph(GetParam().Graph);
  const TStepRun run = Dijkstra(*graph, NodeOf(GetParam().From));
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(NodeSteps(run), GetParam().Expected);
  ExpectSoundSteps(*graph, run);
}

INSTANTIATE_TEST_SUITE_P(
    DijkstraSteps, DijkstraCases,
    testing::Values(
        // C lowers B from 4 to 3, and B lowers D from 9 to 8.
        TDijkstraCase{"CostsFallAsNodesSettle",
                      {.Nodes = 5, .Edges = "AB4 AC1 CB2 BD5 CD8 DE3", .EdgeWeights = true}, 'A',
                      "A0- C1A B3C D8B E11D"},
        TDijkstraCase{"EqualCostsSettleTheLowerLetterFirst",
                      {.Nodes = 3, .Edges = "AC1 AB1", .EdgeWeights = true}, 'A', "A0- B1A C1A"},
        // C is settled before B, but both give D 2: the lower letter is its via.
        TDijkstraCase{"EqualViasGiveTheLowerLetter",
                      {.Nodes = 4, .Directed = true, .Edges = "AC0 AB1 CD2 BD1", .EdgeWeights = true}, 'A',
                      "A0- C0A B1A D2B"},
        TDijkstraCase{"WithoutWeightsEachEdgeCostsOne", {.Nodes = 4, .Edges = "AB BC CD"}, 'C', "C0- B1C D1C A2B"},
        TDijkstraCase{"DirectedFollowsTheWays", {.Nodes = 4, .Directed = true, .Edges = "AB BC DA"}, 'B',
                      "B0- C1B, unreached AD"},
        TDijkstraCase{"UndirectedOneWayEntryGoesBothWays",
                      {.Nodes = 2, .Edges = "AB7", .EdgeWeights = true}, 'B', "B0- A7B"},
        TDijkstraCase{"LoopsAreLeftOutWhateverTheirWeight",
                      {.Nodes = 2, .Edges = "AA-5 AB2 BB0", .EdgeWeights = true}, 'A', "A0- B2A"},
        TDijkstraCase{"NoAdjacencyBlock", {.Nodes = 3, .Adjacency = false}, 'B', "B0-, unreached AC"},
        TDijkstraCase{"OneNode", {.Nodes = 1}, 'A', "A0-"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// The costs are the cheapest, settled never falling, each via settled before
// and giving the cost, the lowest letter such; what waits is every node with
// a cost not yet settled, by cost then letter, each with its best cost so far.
void ExpectDijkstra(const TGraph& graph, int from) {
  const TStepRun run = Dijkstra(graph, from);
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  ExpectSoundSteps(graph, run);
  const TStepNodeValues best = BruteCosts(graph, from);
  int last = 0;
  TNodeSet settled = 0;
  for (const TStep& step : run.Steps) {
    const int node = step.Node;
    EXPECT_EQ(step.Value, best[node]) << NodeLetter(node);
    EXPECT_EQ(step.Cost[node], best[node]);
    EXPECT_GE(step.Value, last);
    last = step.Value;
    const int via = step.Edge.From;
    EXPECT_EQ(step.Parent[node], via);
    if (node == from) {
      EXPECT_EQ(via, 0);
    } else {
      ASSERT_TRUE(HasNode(settled, via)) << NodeLetter(node) << " via " << via;
      EXPECT_EQ(best[via] + WeightOf(graph, via, node), best[node]);
      for (int lower = 1; lower < via; ++lower) {
        const bool alsoGives = HasNode(settled, lower) && Follows(graph, lower, node) &&
                               best[lower] + WeightOf(graph, lower, node) == best[node];
        EXPECT_FALSE(alsoGives) << NodeLetter(node) << " via " << NodeLetter(via) << " not " << NodeLetter(lower);
      }
    }
    settled |= NodeBit(node);
    TWalk waiting;
    for (int v = 1; v <= graph.NodeCount; ++v) {
      if (HasNode(settled, v)) continue;
      int cost = NoCost;
      for (int u = 1; u <= graph.NodeCount; ++u) {
        if (HasNode(settled, u) && Follows(graph, u, v)) cost = std::min(cost, best[u] + WeightOf(graph, u, v));
      }
      EXPECT_EQ(step.Cost[v], cost) << NodeLetter(v);
      if (cost != NoCost) waiting.push_back(v);
    }
    std::stable_sort(waiting.begin(), waiting.end(), [&](int a, int b) { return step.Cost[a] < step.Cost[b]; });
    EXPECT_EQ(LettersOfWalk(step.Waiting), LettersOfWalk(waiting));
  }
  for (int v = 1; v <= graph.NodeCount; ++v) {
    EXPECT_EQ(HasNode(run.Unreached, v), best[v] == NoCost) << NodeLetter(v);
    EXPECT_EQ(HasNode(settled, v), best[v] != NoCost) << NodeLetter(v);
  }
}

TEST(DijkstraSteps, CheapestOnSmallRandomGraphs) {
  ForSmallGraphs(80, 0, 9, [](const TGraph& graph) {
    for (int from = 1; from <= graph.NodeCount; ++from) ExpectDijkstra(graph, from);
  });
}

TEST(DijkstraSteps, CostsAreTheAllPairsCheapestPaths) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      auto graph = MakeRandomlyWeightedGraph(*MakeRandomGraph(MaxNodes, 40 + 10 * static_cast<int>(seed), seed, directed),
                                             seed, 0, 50);
      MinCostPaths(*graph);
      ASSERT_TRUE(graph->PathCost);
      for (int from : {1, 13, MaxNodes}) {
        const TStepRun run = Dijkstra(*graph, from);
        for (const TStep& step : run.Steps) {
          if (step.Node != from) {
            EXPECT_EQ(step.Value, graph->PathCost->At(from, step.Node));
          }
        }
        for (int v = 1; v <= MaxNodes; ++v) {
          if (HasNode(run.Unreached, v)) {
            EXPECT_EQ(graph->PathCost->At(from, v), CostInfinity);
          }
        }
      }
    }
  }
}

TEST(DijkstraSteps, UnweightedCostsCountTheEdges) {
  std::unique_ptr<TGraph> graphs[] = {MakePetersenGraph(), MakeGridGraph(4, 5), MakeCycleGraph(9)};
  for (const auto& graph : graphs) {
    const auto counts = EdgeCounts(*graph, 2);
    const TStepRun run = Dijkstra(*graph, 2);
    EXPECT_EQ(run.Steps.size(), static_cast<size_t>(graph->NodeCount));
    for (const TStep& step : run.Steps) EXPECT_EQ(step.Value, counts[step.Node]) << NodeLetter(step.Node);
  }
}

TEST(DijkstraSteps, LargestWeightsAddUpWithoutWrapping) {
  auto graph = MakeRandomlyWeightedGraph(*MakePathGraph(MaxNodes), 1, 32767, 32767);
  const TStepRun run = Dijkstra(*graph, 1);
  ASSERT_EQ(run.Steps.size(), static_cast<size_t>(MaxNodes));
  EXPECT_EQ(run.Steps.back().Value, 25 * 32767);
}

}  // namespace
