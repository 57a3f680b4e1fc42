#include "analysis/depth_first.h"

#include <gtest/gtest.h>

#include "analysis/strong_components.h"
#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

struct TOrderCase {
  const char* Name;
  TLetterGraph Graph;
  // 1 for a directed graph without a circle, 0 for one with a circle and for an undirected graph.
  int IsDag;
  const char* Finished;
};

class OrderCases : public testing::TestWithParam<TOrderCase> {};

TEST_P(OrderCases, FinishesEveryNodeAndSpotsCircles) {
  const TOrderCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  DepthFirstOrder(*graph);
  EXPECT_EQ(graph->IsDag, c.IsDag);
  ASSERT_TRUE(graph->FinishOrder);
  EXPECT_EQ(LettersOf(*graph->FinishOrder, c.Graph.Nodes), c.Finished);
}

INSTANTIATE_TEST_SUITE_P(
    DepthFirst, OrderCases,
    testing::Values(
        TOrderCase{"Chain", {.Nodes = 3, .Directed = true, .Edges = "AB BC"}, 1, "CBA"},
        TOrderCase{"TwoIntoB", {.Nodes = 3, .Directed = true, .Edges = "AB CB"}, 1, "BAC"},
        TOrderCase{"FinishedNodeIsNoCircle", {.Nodes = 3, .Directed = true, .Edges = "AC BC"}, 1,
                   "CAB"},
        TOrderCase{"TwoWayEdge", {.Nodes = 2, .Directed = true, .Edges = "AB BA"}, 0, "BA"},
        TOrderCase{"CircleFoundLateStillFinishesAll",
                   {.Nodes = 4, .Directed = true, .Edges = "AB CD DC"}, 0, "BADC"},
        TOrderCase{"NoEdges", {.Nodes = 3, .Directed = true}, 1, "ABC"},
        TOrderCase{"Undirected", {.Nodes = 3, .Edges = "AB"}, 0, "BAC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(DepthFirst, DirectedGraphWithoutNodesIsADagWithoutOrder) {
  auto graph = MakeLetterGraph({.Nodes = 0, .Directed = true});
  DepthFirstOrder(*graph);
  EXPECT_EQ(graph->IsDag, 1);
  EXPECT_FALSE(graph->FinishOrder);
}

struct TStrongCase {
  const char* Name;
  int Nodes;
  const char* Edges;
  int Count;
  const char* StrongOf;
};

class StrongCases : public testing::TestWithParam<TStrongCase> {};

TEST_P(StrongCases, NumbersInReversedFinishingOrder) {
  const TStrongCase& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = c.Nodes, .Directed = true, .Edges = c.Edges});
  StrongComponents(*graph);
  EXPECT_EQ(graph->StrongCount, c.Count);
  EXPECT_EQ(NumbersOf(*graph->StrongOf, c.Nodes), c.StrongOf);
}

// Numbering begins with the node that finished last. For "AB BA" on three nodes the order is B, A,
// C, so C gets number 1 and the pair A and B number 2: "2 2 1".
INSTANTIATE_TEST_SUITE_P(
    Strong, StrongCases,
    testing::Values(TStrongCase{"CircleWithTail", 4, "AB BC CA CD", 2, "1 1 1 2"},
                    TStrongCase{"DagPath", 3, "AB BC", 3, "1 2 3"},
                    TStrongCase{"IsolatedNodeComesFirst", 3, "AB BA", 2, "2 2 1"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Strong, RunsTheFirstSearchWhenItsOrderIsMissing) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "AB BA"});
  StrongComponents(*graph);
  ASSERT_TRUE(graph->FinishOrder);
  EXPECT_EQ(LettersOf(*graph->FinishOrder, 2), "BA");
  EXPECT_EQ(graph->IsDag, 0);
}

TEST(Strong, ReusesAFinishingOrderAlreadyPresent) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB BA"});
  graph->FinishOrder = std::make_unique<TNodeArray>();
  (*graph->FinishOrder)[1] = NodeOf('C');
  (*graph->FinishOrder)[2] = NodeOf('B');
  (*graph->FinishOrder)[3] = NodeOf('A');
  StrongComponents(*graph);
  EXPECT_EQ(NumbersOf(*graph->StrongOf, 3), "1 1 2");
  EXPECT_EQ(graph->IsDag, DagNotComputed);
}

TEST(Strong, DirectedGraphWithoutNodesHasNoComponents) {
  auto graph = MakeLetterGraph({.Nodes = 0, .Directed = true});
  StrongComponents(*graph);
  EXPECT_EQ(graph->StrongCount, 0);
  EXPECT_FALSE(graph->StrongOf);
}

TEST(Strong, UndirectedGraphIsNotAnalysed) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB"});
  StrongComponents(*graph);
  EXPECT_EQ(graph->StrongCount, -1);
  EXPECT_FALSE(graph->StrongOf);
  EXPECT_FALSE(graph->FinishOrder);
}

}  // namespace
