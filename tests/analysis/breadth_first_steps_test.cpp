#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>

#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun BreadthFirst(const TGraph& graph, int from) {
  return RecordSteps(graph, TStepAlgorithm::BreadthFirst, from, 0);
}

struct TBreadthFirstCase {
  const char* Name;
  TLetterGraph Graph;
  char From;
  const char* Visits;
  const char* Queues;
};

class BreadthFirstCases : public testing::TestWithParam<TBreadthFirstCase> {};

TEST_P(BreadthFirstCases, VisitEachNodeFromItsParentAtItsDepth) {
  auto graph = MakeLetterGraph(GetParam().Graph);
  const TStepRun run = BreadthFirst(*graph, NodeOf(GetParam().From));
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(NodeSteps(run), GetParam().Visits);
  EXPECT_EQ(WaitingLists(run), GetParam().Queues);
  ExpectSoundSteps(*graph, run);
}

INSTANTIATE_TEST_SUITE_P(
    BreadthFirstSteps, BreadthFirstCases,
    testing::Values(
        TBreadthFirstCase{"Diamond", {.Nodes = 5, .Edges = "AB AC BD CD DE"}, 'A', "A0- B1A C1A D2B E3D",
                          "A B BC CD E"},
        // The 2 x 3 grid: ABC over DEF.
        TBreadthFirstCase{"Grid", {.Nodes = 6, .Edges = "AB BC DE EF AD BE CF"}, 'A', "A0- B1A D1A C2B E2B F3C",
                          "A B BD DC DCE EF"},
        TBreadthFirstCase{"DirectedFollowsTheWays", {.Nodes = 4, .Directed = true, .Edges = "AB BC DA CB"}, 'B',
                          "B0- C1B, unreached AD", "B C"},
        TBreadthFirstCase{"UndirectedOneWayEntryGoesBothWays", {.Nodes = 3, .Edges = "CA BA"}, 'A',
                          "A0- B1A C1A", "A B BC"},
        TBreadthFirstCase{"LoopsAreLeftOut", {.Nodes = 2, .Edges = "AA AB BB"}, 'B', "B0- A1B", "B A"},
        TBreadthFirstCase{"NoAdjacencyBlock", {.Nodes = 3, .Adjacency = false}, 'C', "C0-, unreached AB", "C"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(BreadthFirstSteps, RefusesANodeThatIsNotThere) {
  for (int from : {0, 4, -1}) {
    const TStepRun run = BreadthFirst(*MakePathGraph(3), from);
    EXPECT_EQ(run.Refusal, TStepRefusal::NoSuchNode) << from;
    EXPECT_TRUE(run.Steps.empty());
  }
  EXPECT_EQ(BreadthFirst(*MakeEdgelessGraph(0, false), 1).Refusal, TStepRefusal::NoSuchNode);
}

// Depths are the fewest edges; each node's parent is one shallower, the
// first visited of those with an edge to it; a parent's children come in
// letter order, right after each other; the queue holds what was visited
// after the parent being taken from it; the run misses exactly what cannot
// be reached.
void ExpectBreadthFirst(const TGraph& graph, int from) {
  const TStepRun run = BreadthFirst(graph, from);
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  ExpectSoundSteps(graph, run);
  const auto counts = EdgeCounts(graph, from);
  TWalk visits;
  for (size_t k = 0; k < run.Steps.size(); ++k) {
    const TStep& step = run.Steps[k];
    const int node = step.Node;
    const int parent = step.Edge.From;
    EXPECT_EQ(step.Value, counts[node]) << NodeLetter(node);
    EXPECT_EQ(step.Depth[node], counts[node]);
    EXPECT_EQ(step.Parent[node], parent);
    size_t taken = 0;
    if (k == 0) {
      EXPECT_EQ(node, from);
      EXPECT_EQ(parent, 0);
    } else {
      for (taken = 0; taken < visits.size() && !Follows(graph, visits[taken], node); ++taken) {
      }
      ASSERT_LT(taken, visits.size()) << NodeLetter(node) << " reached from nothing visited";
      EXPECT_EQ(parent, visits[taken]) << NodeLetter(node);
      const TStep& before = run.Steps[k - 1];
      if (before.Edge.From == parent) {
        EXPECT_LT(before.Node, node);
      }
      ++taken;
    }
    visits.push_back(node);
    EXPECT_EQ(LettersOfWalk(step.Waiting), LettersOfWalk(TWalk(visits.begin() + static_cast<long>(taken), visits.end())))
        << "step " << k;
  }
  for (int v = 1; v <= graph.NodeCount; ++v) {
    EXPECT_EQ(HasNode(run.Unreached, v), counts[v] == NoDistance) << NodeLetter(v);
  }
  EXPECT_EQ(run.Steps.size() + static_cast<size_t>(std::popcount(run.Unreached)), static_cast<size_t>(graph.NodeCount));
}

TEST(BreadthFirstSteps, ShortestOnSmallRandomGraphs) {
  ForSmallGraphs(80, 1, 1, [](const TGraph& graph) {
    for (int from = 1; from <= graph.NodeCount; ++from) ExpectBreadthFirst(graph, from);
  });
}

TEST(BreadthFirstSteps, WellKnownGraphs) {
  std::unique_ptr<TGraph> graphs[] = {MakePetersenGraph(), MakeGridGraph(5, 5), MakeCompleteGraph(MaxNodes),
                                      MakeRandomGraph(MaxNodes, 60, 7, true)};
  for (const auto& graph : graphs) ExpectBreadthFirst(*graph, 4);
}

}  // namespace
