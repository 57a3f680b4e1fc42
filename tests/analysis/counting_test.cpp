#include "analysis/counting.h"

#include <gtest/gtest.h>

#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

// The incidence column of one edge as the entries of nodes 1..n: "-1 1 0".
std::string Column(const TGraph& graph, int edge) {
  std::string text;
  for (int node = 1; node <= graph.NodeCount; ++node) {
    if (node > 1) text += ' ';
    text += std::to_string(graph.Incidence->At(node, edge));
  }
  return text;
}

TEST(Counting, EmptyGraphCountsNoEdgesAndAllocatesNothing) {
  auto graph = MakeLetterGraph({.Nodes = 0});
  CountEdges(*graph);
  EXPECT_EQ(graph->EdgeCount, 0);
  graph->EdgeCount = -1;
  BuildIncidence(*graph);
  EXPECT_EQ(graph->EdgeCount, 0);
  EXPECT_FALSE(graph->Incidence);
  CountDegrees(*graph);
  EXPECT_FALSE(graph->OutDegree);
  EXPECT_FALSE(graph->InDegree);
}

TEST(Counting, GraphWithoutAdjacencyBlockHasNoEdges) {
  auto graph = CreateGraph();
  graph->NodeCount = 2;
  CountEdges(*graph);
  EXPECT_EQ(graph->EdgeCount, 0);
  CountDegrees(*graph);
  // The degrees are still stored, as zeros, because the graph has nodes.
  EXPECT_EQ(NumbersOf(*graph->OutDegree, 2), "0 0");
}

TEST(Counting, DirectedTwoWayEdgeNumbersTheEdgeLeavingAFirst) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "BA AB"});
  BuildIncidence(*graph);
  EXPECT_EQ(graph->EdgeCount, 2);
  EXPECT_EQ(Column(*graph, 1), "-1 1");
  EXPECT_EQ(Column(*graph, 2), "1 -1");
  EXPECT_EQ(Column(*graph, 3), "0 0");
}

TEST(Counting, UndirectedTriangleOrdersEdgesByLowerThenHigherEnd) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "BC AC AB"});
  BuildIncidence(*graph);
  EXPECT_EQ(graph->EdgeCount, 3);
  EXPECT_EQ(Column(*graph, 1), "1 1 0");
  EXPECT_EQ(Column(*graph, 2), "1 0 1");
  EXPECT_EQ(Column(*graph, 3), "0 1 1");
}

TEST(Counting, NodeWithoutEdgesHasZeroRowAndDegree) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB"});
  BuildIncidence(*graph);
  CountDegrees(*graph);
  for (int edge = 1; edge <= MaxEdges; ++edge) ASSERT_EQ(graph->Incidence->At(3, edge), 0);
  EXPECT_EQ(NumbersOf(*graph->OutDegree, 3), "1 1 0");
}

TEST(Counting, CompleteDirectedGraphOnAllNodesFillsEvery650Columns) {
  auto graph = MakeLetterGraph({.Nodes = MaxNodes, .Directed = true});
  for (int i = 1; i <= MaxNodes; ++i)
    for (int j = 1; j <= MaxNodes; ++j) graph->Adjacency->At(i, j) = i == j ? 0 : 1;
  BuildIncidence(*graph);
  ASSERT_EQ(graph->EdgeCount, 650);
  for (int edge = 1; edge <= MaxEdges; ++edge) {
    int tails = 0, heads = 0;
    for (int node = 1; node <= MaxNodes; ++node) {
      tails += graph->Incidence->At(node, edge) == -1;
      heads += graph->Incidence->At(node, edge) == 1;
    }
    ASSERT_EQ(tails, 1) << edge;
    ASSERT_EQ(heads, 1) << edge;
  }
  EXPECT_EQ(graph->Incidence->At(NodeOf('A'), 1), -1);
  EXPECT_EQ(graph->Incidence->At(NodeOf('B'), 1), 1);
  EXPECT_EQ(graph->Incidence->At(NodeOf('Z'), 650), -1);
  EXPECT_EQ(graph->Incidence->At(NodeOf('Y'), 650), 1);
}

TEST(Counting, LoopsBeyondThe650ColumnsKeepTheCountButBuildNoMatrix) {
  auto graph = MakeLetterGraph({.Nodes = MaxNodes, .Directed = true});
  graph->Adjacency->Entries.fill(1);
  BuildIncidence(*graph);
  EXPECT_EQ(graph->EdgeCount, 676);
  EXPECT_FALSE(graph->Incidence);
}

TEST(Counting, RebuildOverwritesTheOldMatrixCompletely) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  BuildIncidence(*graph);
  graph->Adjacency->At(1, 2) = graph->Adjacency->At(2, 1) = 0;
  BuildIncidence(*graph);
  EXPECT_EQ(graph->EdgeCount, 1);
  EXPECT_EQ(Column(*graph, 1), "0 1 1");
  EXPECT_EQ(Column(*graph, 2), "0 0 0");
}

TEST(Counting, UndirectedDegreesAreEqualAndEdgesHalveTheEntries) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB AC AD BC"});
  CountEdges(*graph);
  CountDegrees(*graph);
  EXPECT_EQ(graph->EdgeCount, 4);
  EXPECT_EQ(NumbersOf(*graph->OutDegree, 4), "3 2 2 1");
  EXPECT_EQ(NumbersOf(*graph->InDegree, 4), "3 2 2 1");
}

TEST(Counting, DirectedDegreesCountLeavingAndEnteringEdges) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .Edges = "AB AC CB"});
  CountEdges(*graph);
  CountDegrees(*graph);
  EXPECT_EQ(graph->EdgeCount, 3);
  EXPECT_EQ(NumbersOf(*graph->OutDegree, 3), "2 0 1");
  EXPECT_EQ(NumbersOf(*graph->InDegree, 3), "0 2 1");
}

TEST(Counting, NegativeEntryIsAnEdgeToTheCountButNotToTheDegrees) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true});
  graph->Adjacency->At(1, 2) = -1;
  CountEdges(*graph);
  CountDegrees(*graph);
  EXPECT_EQ(graph->EdgeCount, 1);
  EXPECT_EQ(NumbersOf(*graph->OutDegree, 2), "0 0");
}

}  // namespace
