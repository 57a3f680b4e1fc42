/*
 * Checks the depth-first search, which records the order in which nodes finish and whether a
 * directed graph is free of circles, and the strong components that are numbered from that order.
 * StrongComponents uses a finishing order already in the graph and otherwise runs the search
 * itself, so the tests look at FinishOrder and IsDag as well as at the component numbers. Graphs
 * without nodes and undirected graphs are covered separately.
 */
#include "analysis/depth_first.h"

#include <gtest/gtest.h>

#include "analysis/strong_components.h"
#include "graph_builder.h"

namespace {

struct TOrderCase {
  const char* Name;
  int Nodes;
  TKind Kind;
  const char* Edges;
  // 1 for a directed graph without a circle, 0 for one with a circle and for an undirected graph.
  int IsDag;
  const char* Finished;
};

class OrderCases : public testing::TestWithParam<TOrderCase> {};

TEST_P(OrderCases, FinishesEveryNodeAndSpotsCircles) {
  const TOrderCase& c = GetParam();
  auto graph = MakeGraph(c.Nodes, c.Kind, c.Edges);
  DepthFirstOrder(*graph);
  EXPECT_EQ(graph->IsDag, c.IsDag);
  ASSERT_TRUE(graph->FinishOrder);
  EXPECT_EQ(LettersOf(*graph->FinishOrder, c.Nodes), c.Finished);
}

// The search starts at A and takes nodes in letter order. For "AB CB", B finishes first, then A,
// then C: "BAC". In "AC BC", B meets C after C has finished, which is no circle; in "AB CD DC", D
// meets C while C is still open, which is one, and the search goes on to the end.
INSTANTIATE_TEST_SUITE_P(
    DepthFirst, OrderCases,
    testing::Values(TOrderCase{"Chain", 3, TKind::Directed, "AB BC", 1, "CBA"},
                    TOrderCase{"TwoIntoB", 3, TKind::Directed, "AB CB", 1, "BAC"},
                    TOrderCase{"FinishedNodeIsNoCircle", 3, TKind::Directed, "AC BC", 1, "CAB"},
                    TOrderCase{"TwoWayEdge", 2, TKind::Directed, "AB BA", 0, "BA"},
                    TOrderCase{"CircleFoundLateStillFinishesAll", 4, TKind::Directed,
                               "AB CD DC", 0, "BADC"},
                    TOrderCase{"NoEdges", 3, TKind::Directed, "", 1, "ABC"},
                    TOrderCase{"Undirected", 3, TKind::Undirected, "AB", 0, "BAC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Nothing can form a circle here, so the answer is 1 although there is no order to store.
TEST(DepthFirst, DirectedGraphWithoutNodesIsADagWithoutOrder) {
  auto graph = MakeGraph(0, TKind::Directed, "");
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
  auto graph = MakeGraph(c.Nodes, TKind::Directed, c.Edges);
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
  auto graph = MakeGraph(2, TKind::Directed, "AB BA");
  StrongComponents(*graph);
  ASSERT_TRUE(graph->FinishOrder);
  EXPECT_EQ(LettersOf(*graph->FinishOrder, 2), "BA");
  EXPECT_EQ(graph->IsDag, 0);
}

TEST(Strong, ReusesAFinishingOrderAlreadyPresent) {
  auto graph = MakeGraph(3, TKind::Directed, "AB BA");
  // This order differs from the B, A, C that a search would give. Read from its end it starts with
  // A, so A and B become 1 and C becomes 2; a fresh search would lead to "2 2 1".
  graph->FinishOrder = std::make_unique<TNodeArray>();
  (*graph->FinishOrder)[1] = Node('C');
  (*graph->FinishOrder)[2] = Node('B');
  (*graph->FinishOrder)[3] = Node('A');
  StrongComponents(*graph);
  EXPECT_EQ(NumbersOf(*graph->StrongOf, 3), "1 1 2");
  // The flag is set by the first search, so its untouched value shows that the search was not run.
  EXPECT_EQ(graph->IsDag, DagNotComputed);
}

TEST(Strong, DirectedGraphWithoutNodesHasNoComponents) {
  auto graph = MakeGraph(0, TKind::Directed, "");
  StrongComponents(*graph);
  // 0 is a computed result, unlike the -1 left by an undirected graph in the next test.
  EXPECT_EQ(graph->StrongCount, 0);
  EXPECT_FALSE(graph->StrongOf);
}

TEST(Strong, UndirectedGraphIsNotAnalysed) {
  auto graph = MakeGraph(2, TKind::Undirected, "AB");
  StrongComponents(*graph);
  EXPECT_EQ(graph->StrongCount, -1);
  EXPECT_FALSE(graph->StrongOf);
  EXPECT_FALSE(graph->FinishOrder);
}

}  // namespace
