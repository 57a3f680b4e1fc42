#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analysis/spanning_tree.h"
#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun Prim(const TGraph& graph, int from) { return RecordSteps(graph, TStepAlgorithm::Prim, from, 0); }

// "-A0 AC1 CB2 = 3": each step's edge, tree end first, its weight, and the
// tree's weight at the end.
std::string Summary(const TStepRun& run) {
  std::string text;
  for (const TStep& step : run.Steps) text += EdgeLetters(step.Edge) + std::to_string(step.Value) + " ";
  text += "= ";
  text += run.Steps.empty() ? "none" : std::to_string(run.Steps.back().Total);
  return text;
}

struct TPrimCase {
  const char* Name;
  TLetterGraph Graph;
  char From;
  const char* Expected;
};

class PrimCases : public testing::TestWithParam<TPrimCase> {};

TEST_P(PrimCases, AddTheLightestEdgeToTheTree) {
  auto graph = MakeLetterGraph(GetParam().Graph);
  const TStepRun run = Prim(*graph, NodeOf(GetParam().From));
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(Summary(run), GetParam().Expected);
  ExpectSoundSteps(*graph, run);
}

const TLetterGraph Kite = {.Nodes = 5, .Edges = "AB4 AC1 CB2 BD5 CD8 DE3", .EdgeWeights = true};

INSTANTIATE_TEST_SUITE_P(
    PrimSteps, PrimCases,
    testing::Values(
        TPrimCase{"FromA", Kite, 'A', "-A0 AC1 CB2 BD5 DE3 = 11"},
        TPrimCase{"FromC", Kite, 'C', "-C0 CA1 CB2 BD5 DE3 = 11"},
        TPrimCase{"EqualWeightsAddTheLowerLetterFirst", {.Nodes = 3, .Edges = "AC1 AB1", .EdgeWeights = true},
                  'A', "-A0 AB1 AC1 = 2"},
        // A joins after C, and both reach B at 2: B's candidate comes from A.
        TPrimCase{"EqualCandidatesComeFromTheLowerTreeNode",
                  {.Nodes = 3, .Edges = "CA1 CB2 AB2", .EdgeWeights = true}, 'C', "-C0 CA1 AB2 = 3"},
        TPrimCase{"NegativeWeights", {.Nodes = 3, .Edges = "AB-3 BC-1 AC5", .EdgeWeights = true}, 'A',
                  "-A0 AB-3 BC-1 = -4"},
        TPrimCase{"WithoutWeightsEachEdgeWeighsOne", {.Nodes = 4, .Edges = "AB AC AD"}, 'B',
                  "-B0 BA1 AC1 AD1 = 3"},
        TPrimCase{"OneWayEntryJoinsBothWays", {.Nodes = 2, .Edges = "BA6", .EdgeWeights = true}, 'A',
                  "-A0 AB6 = 6"},
        TPrimCase{"LoopsAreLeftOut", {.Nodes = 2, .Edges = "AA-9 AB2 BB-9", .EdgeWeights = true}, 'A',
                  "-A0 AB2 = 2"},
        TPrimCase{"OneNode", {.Nodes = 1}, 'A', "-A0 = 0"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Each step joins a tree node to a new one by an edge of least weight across,
// the lower new node, then the lower tree node, among the lightest; the
// candidates are each outside node's lightest edge to the tree, by weight
// then letter; the totals add up to the minimal tree's weight.
void ExpectPrim(const TGraph& graph, int from) {
  const TStepRun run = Prim(graph, from);
  const auto counts = EdgeCounts(graph, from);
  TNodeSet unreached = 0;
  for (int v = 1; v <= graph.NodeCount; ++v) unreached |= counts[v] == NoDistance ? NodeBit(v) : 0;
  if (unreached != 0) {
    EXPECT_EQ(RefusalSummary(run), std::string("Disconnected ") + LettersOfSet(unreached));
    return;
  }
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  ASSERT_EQ(run.Steps.size(), static_cast<size_t>(graph.NodeCount));
  ExpectSoundSteps(graph, run);
  EXPECT_EQ(EdgeLetters(run.Steps[0].Edge), std::string("-") + NodeLetter(from));
  TNodeSet tree = NodeBit(from);
  int total = 0;
  for (size_t k = 1; k < run.Steps.size(); ++k) {
    const TStep& step = run.Steps[k];
    TNodePair lightest;
    int least = NoCost;
    for (int v = 1; v <= graph.NodeCount; ++v) {
      for (int u = 1; u <= graph.NodeCount; ++u) {
        if (HasNode(tree, u) && !HasNode(tree, v) && Follows(graph, u, v) && WeightOf(graph, u, v) < least) {
          least = WeightOf(graph, u, v);
          lightest = {u, v};
        }
      }
    }
    EXPECT_EQ(step.Edge, lightest) << "step " << k;
    EXPECT_EQ(step.Value, least) << "step " << k;
    tree |= NodeBit(step.Node);
    total += least;
    EXPECT_EQ(step.Total, total);
    TWalk waiting;
    for (int v = 1; v <= graph.NodeCount; ++v) {
      if (HasNode(tree, v)) continue;
      int cost = NoCost;
      int end = 0;
      for (int u = 1; u <= graph.NodeCount; ++u) {
        if (HasNode(tree, u) && Follows(graph, u, v) && WeightOf(graph, u, v) < cost) {
          cost = WeightOf(graph, u, v);
          end = u;
        }
      }
      EXPECT_EQ(step.Cost[v], cost) << NodeLetter(v);
      EXPECT_EQ(step.Parent[v], end) << NodeLetter(v);
      if (end != 0) waiting.push_back(v);
    }
    std::stable_sort(waiting.begin(), waiting.end(), [&](int a, int b) { return step.Cost[a] < step.Cost[b]; });
    EXPECT_EQ(LettersOfWalk(step.Waiting), LettersOfWalk(waiting)) << "step " << k;
  }
}

TEST(PrimSteps, LightestAcrossOnSmallRandomGraphs) {
  ForSmallGraphs(80, -5, 9, [](const TGraph& graph) {
    if (graph.Directed) {
      if (graph.NodeCount > 0) {
        EXPECT_EQ(Prim(graph, 1).Refusal, TStepRefusal::DirectedGraph);
      }
      return;
    }
    for (int from = 1; from <= graph.NodeCount; ++from) ExpectPrim(graph, from);
  });
}

TEST(PrimSteps, TotalIsTheMinimalTreesCost) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    auto graph = MakeRandomlyWeightedGraph(*MakeRandomGraph(MaxNodes, 30 + 8 * static_cast<int>(seed), seed), seed,
                                           -20, 60);
    MinSpanningTree(*graph);
    const TStepRun run = Prim(*graph, 1 + static_cast<int>(seed % MaxNodes));
    if (graph->ComponentCount != 1) {
      EXPECT_EQ(run.Refusal, TStepRefusal::Disconnected);
      continue;
    }
    ASSERT_EQ(run.Refusal, TStepRefusal::None);
    EXPECT_EQ(run.Steps.back().Total, graph->TreeCost) << "seed " << seed;
  }
}

TEST(PrimSteps, WellKnownGraphsWithoutWeights) {
  std::unique_ptr<TGraph> graphs[] = {MakePetersenGraph(), MakeGridGraph(4, 5), MakeCompleteGraph(MaxNodes)};
  for (const auto& graph : graphs) {
    const TStepRun run = Prim(*graph, 3);
    ASSERT_EQ(run.Steps.size(), static_cast<size_t>(graph->NodeCount));
    EXPECT_EQ(run.Steps.back().Total, graph->NodeCount - 1);
  }
}

}  // namespace
