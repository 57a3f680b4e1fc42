#include "analysis/spanning_tree.h"

#include <gtest/gtest.h>

#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

// The tree's edges as "AB BC", each once with its lower end first.
std::string TreeEdges(const TGraph& graph) {
  std::string text;
  for (int i = 1; i <= graph.NodeCount; ++i) {
    for (int j = i + 1; j <= graph.NodeCount; ++j) {
      // Each tree edge must be stored both ways. The word returned matches no expected edge list,
      // so a one-sided entry fails the comparison.
      if (graph.SpanningTree->At(i, j) != graph.SpanningTree->At(j, i)) return "asymmetric";
      if (graph.SpanningTree->At(i, j) == 0) continue;
      if (!text.empty()) text += ' ';
      text += std::string{NodeLetter(i), NodeLetter(j)};
    }
  }
  return text;
}

// Counts edges, not nodes, so the graph needs one node more: Chain(3, 9999) links A to D.
std::string Chain(int edges, int weight) {
  std::string text;
  for (int i = 1; i <= edges; ++i)
    text += std::string{NodeLetter(i), NodeLetter(i + 1)} + std::to_string(weight) + " ";
  return text;
}

struct TTreeCase {
  const char* Name;
  int Nodes;
  std::string Edges;
  const char* Tree;  // nullptr: no tree kept
  int Cost;
};

class TreeCases : public testing::TestWithParam<TTreeCase> {};

TEST_P(TreeCases, GrowsTheCheapestTreeFromA) {
  const TTreeCase& c = GetParam();
  auto graph = MakeLetterGraph({.Nodes = c.Nodes, .Edges = c.Edges, .EdgeWeights = true});
  MinSpanningTree(*graph);
  EXPECT_EQ(graph->ComponentCount, 1);
  if (!c.Tree) {
    EXPECT_FALSE(graph->SpanningTree);
    EXPECT_EQ(graph->TreeCost, -1);
    return;
  }
  ASSERT_TRUE(graph->SpanningTree);
  EXPECT_EQ(TreeEdges(*graph), c.Tree);
  EXPECT_EQ(graph->TreeCost, c.Cost);
}

// In the triangle, C can join from A or B for 2, and B wins as the newer tree node. With "AB2 AC2
// AD1 CD2", D joins first for 1, then B before C as the lower node, then C from D, which is newer
// than A: 1 + 2 + 2 = 5. Four edges of 9999 total 39996, above 32767, and with the sign turned
// they fall below -32768, so neither tree is kept.
INSTANTIATE_TEST_SUITE_P(
    SpanningTree, TreeCases,
    testing::Values(
        TTreeCase{"OneNode", 1, "", "", 0},
        TTreeCase{"AlreadyATree", 4, "AB3 BC4 BD5", "AB BC BD", 12},
        TTreeCase{"TriangleNewerTreeNodeWinsTies", 3, "AB1 AC2 BC2", "AB BC", 3},
        TTreeCase{"CheapestEdgeFirstLowestNodeAmongEquals", 4, "AB2 AC2 AD1 CD2", "AB AD CD", 5},
        TTreeCase{"NegativeTotal", 3, "AB-5 BC2 AC7", "AB BC", -3},
        TTreeCase{"UnsetWeightIsAmongTheCheapest", 3, "AB5 BC5 AC", "AC BC", 5},
        TTreeCase{"EdgeAtTheCapIsNeverUsed", 3, "AB10000 AC1 BC2", "AC BC", 3},
        TTreeCase{"OnlyEdgeAtTheCapCannotSpan", 2, "AB10000", nullptr, 0},
        TTreeCase{"FileWeightsAboveTheCapCannotSpan", 3, "AB15000 BC1 AC20000", nullptr, 0},
        TTreeCase{"TotalJustWithin16Bits", 4, Chain(3, 9999), "AB BC CD", 29997},
        TTreeCase{"TotalAbove16BitsIsNotKept", 5, Chain(4, 9999), nullptr, 0},
        TTreeCase{"TotalBelow16BitsIsNotKept", 5, Chain(4, -9999), nullptr, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(SpanningTree, DirectedOrWeightlessGraphsComputeNothingNotEvenComponents) {
  auto directed =
      MakeLetterGraph({.Nodes = 2, .Directed = true, .Edges = "AB1", .EdgeWeights = true});
  auto weightless = MakeLetterGraph({.Nodes = 2, .Edges = "AB"});
  auto empty = MakeLetterGraph({.Nodes = 0, .EdgeWeights = true});
  for (TGraph* graph : {directed.get(), weightless.get(), empty.get()}) {
    MinSpanningTree(*graph);
    EXPECT_FALSE(graph->SpanningTree);
    EXPECT_EQ(graph->TreeCost, -1);
    EXPECT_EQ(graph->ComponentCount, -1);
  }
}

TEST(SpanningTree, TwoComponentsLeaveTheirCountButNoTree) {
  auto graph = MakeLetterGraph({.Nodes = 4, .Edges = "AB1 CD1", .EdgeWeights = true});
  MinSpanningTree(*graph);
  EXPECT_FALSE(graph->SpanningTree);
  EXPECT_EQ(graph->TreeCost, -1);
  EXPECT_EQ(graph->ComponentCount, 2);
}

TEST(SpanningTree, UsesAComponentCountAlreadyPresent) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB1 BC1", .EdgeWeights = true});
  graph->ComponentCount = 2;
  MinSpanningTree(*graph);
  EXPECT_FALSE(graph->SpanningTree);
}

TEST(SpanningTree, RerunClearsTheOldTreeEdges) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB1 BC5 AC2", .EdgeWeights = true});
  MinSpanningTree(*graph);
  ASSERT_EQ(TreeEdges(*graph), "AB AC");
  graph->EdgeWeights->At(1, 3) = graph->EdgeWeights->At(3, 1) = 9;
  MinSpanningTree(*graph);
  EXPECT_EQ(TreeEdges(*graph), "AB BC");
  EXPECT_EQ(graph->TreeCost, 6);
}

}  // namespace
