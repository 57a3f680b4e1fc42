#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/step_runs.h"
#include "graph/graph_families.h"
#include "search_support.h"
#include "step_run_checks.h"
#include "test_support/letter_graph.h"

namespace {

TStepRun DepthFirst(const TGraph& graph, int from) { return RecordSteps(graph, TStepAlgorithm::DepthFirst, from, 0); }

struct TDepthFirstCase {
  const char* Name;
  TLetterGraph Graph;
  char From;
  const char* Visits;
  const char* Stacks;
};

class DepthFirstCases : public testing::TestWithParam<TDepthFirstCase> {};

TEST_P(DepthFirstCases, VisitEachNodeFromTheDeepestNodeThatCan) {
  auto graph = MakeLetterGraph(GetParam().Graph);
  const TStepRun run = DepthFirst(*graph, NodeOf(GetParam().From));
  EXPECT_EQ(run.Refusal, TStepRefusal::None);
  EXPECT_EQ(NodeSteps(run), GetParam().Visits);
  EXPECT_EQ(WaitingLists(run), GetParam().Stacks);
  ExpectSoundSteps(*graph, run);
}

INSTANTIATE_TEST_SUITE_P(
    DepthFirstSteps, DepthFirstCases,
    testing::Values(
        // Stuck at C, the search backs up to D for E.
        TDepthFirstCase{"Diamond", {.Nodes = 5, .Edges = "AB AC BD CD DE"}, 'A', "A0- B1A D2B C3D E3D",
                        "A AB ABD ABDC ABDE"},
        TDepthFirstCase{"BacksUpToTheStart", {.Nodes = 4, .Directed = true, .Edges = "AB AC CB BD"}, 'A',
                        "A0- B1A D2B C1A", "A AB ABD AC"},
        // The 2 x 3 grid, ABC over DEF, goes round in one path.
        TDepthFirstCase{"Grid", {.Nodes = 6, .Edges = "AB BC DE EF AD BE CF"}, 'A', "A0- B1A C2B F3C E4F D5E",
                        "A AB ABC ABCF ABCFE ABCFED"},
        TDepthFirstCase{"DirectedFollowsTheWays", {.Nodes = 4, .Directed = true, .Edges = "AB BC DA CB"}, 'B',
                        "B0- C1B, unreached AD", "B BC"},
        TDepthFirstCase{"LoopsAreLeftOut", {.Nodes = 2, .Edges = "AA AB"}, 'A', "A0- B1A", "A AB"},
        TDepthFirstCase{"NoAdjacencyBlock", {.Nodes = 2, .Adjacency = false}, 'B', "B0-, unreached A", "B"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(DepthFirstSteps, RefusesANodeThatIsNotThere) {
  for (int from : {0, 4, 27}) {
    const TStepRun run = DepthFirst(*MakePathGraph(3), from);
    EXPECT_EQ(run.Refusal, TStepRefusal::NoSuchNode) << from;
    EXPECT_TRUE(run.Steps.empty());
  }
}

// The lowest node `at` leads to that is not visited; 0 when none.
int LowestUnvisited(const TGraph& graph, int at, TNodeSet visited) {
  for (int v = 1; v <= graph.NodeCount; ++v) {
    if (!HasNode(visited, v) && Follows(graph, at, v)) return v;
  }
  return 0;
}

// A real depth-first search, kept beside the run: before each visit the
// path backs up to its deepest node with an unvisited neighbour, which is
// the parent, the node its lowest such neighbour, the depth the path's
// length; the run ends when the path is empty, having missed exactly the
// nodes that cannot be reached.
void ExpectDepthFirst(const TGraph& graph, int from) {
  const TStepRun run = DepthFirst(graph, from);
  ASSERT_EQ(run.Refusal, TStepRefusal::None);
  ExpectSoundSteps(graph, run);
  ASSERT_FALSE(run.Steps.empty());
  EXPECT_EQ(run.Steps[0].Edge, (TNodePair{0, from}));
  TWalk path = {from};
  TNodeSet visited = NodeBit(from);
  for (size_t k = 1; k < run.Steps.size(); ++k) {
    while (!path.empty() && LowestUnvisited(graph, path.back(), visited) == 0) path.pop_back();
    ASSERT_FALSE(path.empty()) << "step " << k << " visits after the search is over";
    const int node = LowestUnvisited(graph, path.back(), visited);
    const TStep& step = run.Steps[k];
    EXPECT_EQ(step.Edge, (TNodePair{path.back(), node})) << "step " << k;
    EXPECT_EQ(step.Value, static_cast<int>(path.size()));
    EXPECT_EQ(step.Depth[node], static_cast<int>(path.size()));
    EXPECT_EQ(step.Parent[node], path.back());
    path.push_back(node);
    visited |= NodeBit(node);
    EXPECT_EQ(LettersOfWalk(step.Waiting), LettersOfWalk(path)) << "step " << k;
  }
  while (!path.empty() && LowestUnvisited(graph, path.back(), visited) == 0) path.pop_back();
  EXPECT_TRUE(path.empty()) << "the run stops with " << LettersOfWalk(path) << " still to search";
  const auto counts = EdgeCounts(graph, from);
  for (int v = 1; v <= graph.NodeCount; ++v) {
    EXPECT_EQ(HasNode(run.Unreached, v), counts[v] == NoDistance) << NodeLetter(v);
  }
}

TEST(DepthFirstSteps, DepthFirstOnSmallRandomGraphs) {
  ForSmallGraphs(80, 1, 1, [](const TGraph& graph) {
    for (int from = 1; from <= graph.NodeCount; ++from) ExpectDepthFirst(graph, from);
  });
}

TEST(DepthFirstSteps, WellKnownGraphs) {
  std::unique_ptr<TGraph> graphs[] = {MakePetersenGraph(), MakeGridGraph(5, 5), MakeCompleteGraph(MaxNodes),
                                      MakeRandomGraph(MaxNodes, 60, 7, true)};
  for (const auto& graph : graphs) ExpectDepthFirst(*graph, 4);
  const TStepRun complete = DepthFirst(*MakeCompleteGraph(MaxNodes), 1);
  EXPECT_EQ(complete.Steps.back().Value, MaxNodes - 1);
}

}  // namespace
