#include "analysis/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

int16_t Cost(const TGraph& graph, char from, char to) {
  return graph.PathCost->At(NodeOf(from), NodeOf(to));
}

// Links neighbouring letters: Chain('A', 'D', -9999) gives "AB-9999 BC-9999 CD-9999 ". MakeGraph
// splits on white space, so the trailing space does no harm.
std::string Chain(char first, char last, int weight) {
  std::string edges;
  for (char c = first; c < last; ++c)
    edges += std::string{c, static_cast<char>(c + 1)} + std::to_string(weight) + " ";
  return edges;
}

TEST(Paths, GraphWithoutEdgeWeightsGetsNoPathsAndNoCenter) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  MinCostPaths(*graph);
  Eccentricities(*graph);
  EXPECT_FALSE(graph->PathCost);
  EXPECT_FALSE(graph->PathVia);
  EXPECT_FALSE(graph->Eccentricity);
  EXPECT_EQ(graph->Center, -1);
}

TEST(Paths, EmptyGraphGetsNoPathsButAnEmptyEccentricityAndNoCenter) {
  auto graph = MakeLetterGraph({.Nodes = 0, .EdgeWeights = true});
  Eccentricities(*graph);
  EXPECT_FALSE(graph->PathCost);
  EXPECT_TRUE(graph->Eccentricity);
  EXPECT_EQ(graph->Center, -1);
}

TEST(Paths, OneNodeHasNoPathToItselfAndIsTheCenter) {
  auto graph = MakeLetterGraph({.Nodes = 1, .EdgeWeights = true});
  Eccentricities(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'A'), 10000);
  EXPECT_EQ((*graph->Eccentricity)[1], -10000);
  EXPECT_EQ(graph->Center, 1);
}

TEST(Paths, UndirectedPathAddsUpAndCentersOnTheMiddle) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB1 BC2", .EdgeWeights = true});
  MinCostPaths(*graph);
  Eccentricities(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'B'), 1);
  EXPECT_EQ(Cost(*graph, 'B', 'C'), 2);
  EXPECT_EQ(Cost(*graph, 'A', 'C'), 3);
  EXPECT_EQ(Cost(*graph, 'C', 'A'), 3);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "ABC");
  EXPECT_EQ(FullPath(*graph, 'C', 'A'), "CBA");
  EXPECT_EQ(FullPath(*graph, 'A', 'B'), "AB");
  EXPECT_EQ(NumbersOf(*graph->Eccentricity, 3), "3 2 3");
  EXPECT_EQ(graph->Center, NodeOf('B'));
}

TEST(Paths, DirectedEdgeCostsOneWayOnly) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "AB5", .EdgeWeights = true});
  Eccentricities(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'B'), 5);
  EXPECT_EQ(Cost(*graph, 'B', 'A'), 10000);
  EXPECT_EQ(NumbersOf(*graph->Eccentricity, 2), "10000 5");
  EXPECT_EQ(graph->Center, NodeOf('B'));
}

TEST(Paths, TwoSeparateEdgesLeaveNoCenter) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB1 CD1", .EdgeWeights = true});
  Eccentricities(*graph);
  EXPECT_EQ(NumbersOf(*graph->Eccentricity, 4), "10000 10000 10000 10000");
  EXPECT_EQ(graph->Center, -1);
}

TEST(Paths, RouteCostingTheCapOrMoreIsNoPath) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB6000 BC6000", .EdgeWeights = true});
  MinCostPaths(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'C'), 10000);
  EXPECT_EQ(graph->PathVia->At(NodeOf('A'), NodeOf('C')), 0);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "AC");
}

TEST(Paths, RouteJustBelowTheCapIsAPath) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB5000 BC4999", .EdgeWeights = true});
  MinCostPaths(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'C'), 9999);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "ABC");
}

TEST(Paths, DirectEdgeKeepsAgainstAnEquallyCheapDetour) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AC2 AB1 BC1", .EdgeWeights = true});
  MinCostPaths(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'C'), 2);
  EXPECT_EQ(graph->PathVia->At(NodeOf('A'), NodeOf('C')), 0);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "AC");
}

TEST(Paths, EqualDetoursKeepTheOneFoundFirst) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB1 BC1 CD1 DA1", .EdgeWeights = true});
  MinCostPaths(*graph);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "ABC");
  EXPECT_EQ(FullPath(*graph, 'B', 'D'), "BAD");
}

TEST(Paths, EqualEccentricitiesGiveTheLowerNodeTheCenter) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB4", .EdgeWeights = true});
  Eccentricities(*graph);
  EXPECT_EQ(NumbersOf(*graph->Eccentricity, 2), "4 4");
  EXPECT_EQ(graph->Center, NodeOf('A'));
}

TEST(Paths, UnsetWeightIsFreeToUse) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC1 AC2", .EdgeWeights = true});
  MinCostPaths(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'C'), 1);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "ABC");
}

TEST(Paths, LongestPathShowsAllTwentyFourInnerLetters) {
  auto graph =
      MakeLetterGraph({.Nodes = MaxNodes, .Edges = Chain('A', 'Z', 1), .EdgeWeights = true});
  MinCostPaths(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'Z'), 25);
  EXPECT_EQ(FullPath(*graph, 'A', 'Z'), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(FullPath(*graph, 'Z', 'A'), "ZYXWVUTSRQPONMLKJIHGFEDCBA");
}

TEST(Paths, EccentricitiesComputeMissingPathsThenReuseThePresentOnes) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Edges = "AB4", .EdgeWeights = true});
  Eccentricities(*graph);
  ASSERT_TRUE(graph->PathCost);
  graph->PathCost->At(1, 2) = 7;
  Eccentricities(*graph);
  EXPECT_EQ(NumbersOf(*graph->Eccentricity, 2), "4 7");
  EXPECT_EQ(graph->Center, NodeOf('A'));
}

TEST(Paths, RerunOverwritesEarlierResults) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB1 BC1", .EdgeWeights = true});
  MinCostPaths(*graph);
  graph->Adjacency->At(1, 3) = graph->Adjacency->At(3, 1) = 1;
  MinCostPaths(*graph);
  EXPECT_EQ(Cost(*graph, 'A', 'C'), 0);
  EXPECT_EQ(FullPath(*graph, 'A', 'C'), "AC");
}

// Graphs with negative or out-of-range weights, which must neither hang nor
// produce a cost wrapped around the 16-bit range.
struct TUnusualCase {
  const char* Name;
  TLetterGraph Graph;
  // When this is false the test returns before it reads From, To, Cost and Path, so those rows
  // fill them with zeros and a null pointer.
  bool PathsKept;
  char From, To;
  int Cost;         // expected PathCost[From][To] when kept
  const char* Path; // expected full path text when kept
};

// A directed graph of `nodes` with these weighted edges.
TLetterGraph WeightedDigraph(int nodes, std::string edges) {
  return {.Nodes = nodes, .Directed = true, .Edges = std::move(edges), .EdgeWeights = true};
}

class UnusualWeights : public testing::TestWithParam<TUnusualCase> {};

TEST_P(UnusualWeights, KeepOnlyCostsThatAreTrue) {
  const TUnusualCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  MinCostPaths(*graph);
  Eccentricities(*graph);
  if (!c.PathsKept) {
    EXPECT_FALSE(graph->PathCost);
    EXPECT_FALSE(graph->PathVia);
    EXPECT_FALSE(graph->Eccentricity);
    EXPECT_EQ(graph->Center, -1);
    return;
  }
  ASSERT_TRUE(graph->PathCost);
  EXPECT_EQ(Cost(*graph, c.From, c.To), c.Cost);
  EXPECT_EQ(FullPath(*graph, c.From, c.To), c.Path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnusualWeights,
    testing::Values(
        TUnusualCase{"UndirectedNegativeEdgeIsANegativeCircle",
                     {.Nodes = 3, .Edges = "AB-1 BC2", .EdgeWeights = true}, false, 0, 0, 0,
                     nullptr},
        TUnusualCase{"DirectedNegativeCircle", WeightedDigraph(3, "AB1 BA-2 BC1"),
                     false, 0, 0, 0, nullptr},
        TUnusualCase{"NegativeLoopFromAFile", WeightedDigraph(2, "AA-1 AB1"),
                     false, 0, 0, 0, nullptr},
        TUnusualCase{"DirectedNegativeChainWithoutCircle", WeightedDigraph(3, "AB-5 BC-3 AC-7"),
                     true, 'A', 'C', -8, "ABC"},
        TUnusualCase{"ZeroCircleIsKept", WeightedDigraph(3, "AB2 BA-2 BC1"),
                     true, 'A', 'C', 3, "ABC"},
        TUnusualCase{"MissingPathPlusNegativeEdgeStaysMissing", WeightedDigraph(3, "BC-5"),
                     true, 'A', 'C', 10000, "AC"},
        TUnusualCase{"NegativeChainStillWithin16Bits", WeightedDigraph(4, Chain('A', 'D', -9999)),
                     true, 'A', 'D', -29997, "ABCD"},
        TUnusualCase{"NegativeChainBelow16BitsKeepsNoPaths",
                     WeightedDigraph(MaxNodes, Chain('A', 'Z', -9999)), false, 0, 0, 0, nullptr},
        TUnusualCase{"FileWeightsSummingBelow16Bits", WeightedDigraph(3, "AB-20000 BC-20000"),
                     false, 0, 0, 0, nullptr},
        TUnusualCase{"FileWeightAtTheCapIsNoEdge", WeightedDigraph(2, "AB15000"),
                     true, 'A', 'B', 10000, "AB"},
        TUnusualCase{"FileWeightAboveTheCapCannotBeCancelled",
                     WeightedDigraph(3, "AB30000 BC-25000"), true, 'A', 'C', 10000, "AC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// An undirected edge is walked both ways, however a file stores it: a
// negative one stored one way only, or with another weight back, is still a
// circle of negative total.
TEST(Paths, UndirectedNegativeEdgeStoredUnevenlyKeepsNoPaths) {
  auto oneWay = MakeLetterGraph({.Nodes = 2, .Edges = "AB-1", .EdgeWeights = true});
  oneWay->Adjacency->At(2, 1) = 0;
  auto otherWeightBack = MakeLetterGraph({.Nodes = 2, .Edges = "AB-3", .EdgeWeights = true});
  otherWeightBack->EdgeWeights->At(2, 1) = 5;
  for (TGraph* graph : {oneWay.get(), otherWeightBack.get()}) {
    MinCostPaths(*graph);
    Eccentricities(*graph);
    EXPECT_FALSE(graph->PathCost);
    EXPECT_EQ(graph->Center, -1);
  }
}

TEST(Paths, DenseNegativeGraphEndsWithoutOverflowAndKeepsNoPaths) {
  // Every edge -9999 between all 26 nodes: each round of the search about
  // doubles the costs, far beyond 32 bits unless the sums are held back.
  auto graph = MakeLetterGraph({.Nodes = MaxNodes, .EdgeWeights = true});
  for (int i = 1; i <= MaxNodes; ++i) {
    for (int j = 1; j <= MaxNodes; ++j) {
      graph->Adjacency->At(i, j) = i == j ? 0 : 1;
      graph->EdgeWeights->At(i, j) = -9999;
    }
  }
  Eccentricities(*graph);
  EXPECT_FALSE(graph->PathCost);
  EXPECT_FALSE(graph->Eccentricity);
  EXPECT_EQ(graph->Center, -1);
}

TEST(PathText, StaysBoundedWhenViaPointsInACircle) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Directed = true, .EdgeWeights = true});
  graph->PathVia = std::make_unique<TNodeMatrix>();
  graph->PathVia->Entries.fill(0);
  graph->PathVia->At(1, 3) = 2;
  graph->PathVia->At(1, 2) = 3;
  graph->PathVia->At(3, 2) = 1;
  graph->PathVia->At(2, 3) = 1;
  const std::string text = PathString(*graph, 1, 3);
  EXPECT_FALSE(text.empty());
  EXPECT_LE(text.size(), 24u);
}

TEST(PathText, IgnoresNodesOutsideTheGraph) {
  auto graph = MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "AB1", .EdgeWeights = true});
  EXPECT_EQ(PathString(*graph, 1, 2), "");  // no PathVia yet
  MinCostPaths(*graph);
  graph->PathVia->At(1, 2) = 99;
  EXPECT_EQ(PathString(*graph, 1, 2), "");
  EXPECT_EQ(PathString(*graph, 0, 2), "");
  EXPECT_EQ(PathString(*graph, 1, 27), "");
}

}  // namespace
