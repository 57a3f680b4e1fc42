#include "analysis/components.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "analysis/prufer.h"
#include "result_text.h"
#include "test_support/letter_graph.h"

namespace {

struct TComponentCase {
  const char* Name;
  TLetterGraph Graph;
  int Count;
  const char* ComponentOf;
};

class ComponentCases : public testing::TestWithParam<TComponentCase> {};

TEST_P(ComponentCases, NumbersComponentsByTheirLowestNode) {
  const TComponentCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  FindComponents(*graph);
  EXPECT_EQ(graph->ComponentCount, c.Count);
  EXPECT_EQ(NumbersOf(*graph->ComponentOf, c.Graph.Nodes), c.ComponentOf);
}

INSTANTIATE_TEST_SUITE_P(
    Components, ComponentCases,
    testing::Values(
        TComponentCase{"NoEdges", {.Nodes = 3}, 3, "1 2 3"},
        TComponentCase{"DirectionsIgnored", {.Nodes = 3, .Directed = true, .Edges = "AB CB"}, 1,
                       "1 1 1"},
        TComponentCase{"IsolatedMiddleNode", {.Nodes = 3, .Edges = "AC"}, 2, "1 2 1"},
        TComponentCase{"TwoSeparateEdges", {.Nodes = 4, .Edges = "AD BC"}, 2, "1 2 2 1"},
        TComponentCase{"Path", {.Nodes = 3, .Edges = "AB BC"}, 1, "1 1 1"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Components, EmptyGraphHasNoComponentsAndNoBlock) {
  auto graph = MakeLetterGraph({.Nodes = 0});
  FindComponents(*graph);
  EXPECT_EQ(graph->ComponentCount, 0);
  EXPECT_FALSE(graph->ComponentOf);
}

TEST(Components, DirectedTwentySixChainIsOneComponent) {
  std::string chain;
  for (char c = 'A'; c < 'Z'; ++c) chain += std::string{c, static_cast<char>(c + 1)} + " ";
  auto graph = MakeLetterGraph({.Nodes = MaxNodes, .Directed = true, .Edges = chain});
  FindComponents(*graph);
  EXPECT_EQ(graph->ComponentCount, 1);
}

struct TPruferCase {
  const char* Name;
  TLetterGraph Graph;
  const char* Code;  // nullptr: no code
  // Both counts stay at -1 when BuildPrufer turns the graph away before counting, as it does for a
  // single node or a directed graph.
  int EdgeCount;
  int ComponentCount;
};

class PruferCases : public testing::TestWithParam<TPruferCase> {};

TEST_P(PruferCases, CodesOnlyUndirectedTreesAndKeepsTheCounts) {
  const TPruferCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  BuildPrufer(*graph);
  if (c.Code) {
    ASSERT_TRUE(graph->PruferCode);
    EXPECT_EQ(LettersOf(*graph->PruferCode, c.Graph.Nodes - 1), c.Code);
  } else {
    EXPECT_FALSE(graph->PruferCode);
  }
  EXPECT_EQ(graph->EdgeCount, c.EdgeCount);
  EXPECT_EQ(graph->ComponentCount, c.ComponentCount);
}

INSTANTIATE_TEST_SUITE_P(
    Prufer, PruferCases,
    testing::Values(TPruferCase{"SingleEdge", {.Nodes = 2, .Edges = "AB"}, "B", 1, 1},
                    TPruferCase{"Path", {.Nodes = 4, .Edges = "AB BC CD"}, "BCD", 3, 1},
                    TPruferCase{"Star", {.Nodes = 4, .Edges = "AB AC AD"}, "AAD", 3, 1},
                    TPruferCase{"PathThroughC", {.Nodes = 3, .Edges = "AC CB"}, "CC", 2, 1},
                    TPruferCase{"OneNode", {.Nodes = 1}, nullptr, -1, -1},
                    TPruferCase{"Directed", {.Nodes = 2, .Directed = true, .Edges = "AB"},
                                nullptr, -1, -1},
                    TPruferCase{"Triangle", {.Nodes = 3, .Edges = "AB BC AC"}, nullptr, 3, 1},
                    TPruferCase{"TwoEdges", {.Nodes = 4, .Edges = "AB CD"}, nullptr, 2, 2}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Prufer, UsesCountsAlreadyPresentInsteadOfRecomputing) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  graph->EdgeCount = 5;
  BuildPrufer(*graph);
  EXPECT_FALSE(graph->PruferCode);
  EXPECT_EQ(graph->ComponentCount, 1);
}

TEST(Prufer, LeavesTheGraphsOwnMatrixUnchanged) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  const TNodeMatrix before = *graph->Adjacency;
  BuildPrufer(*graph);
  EXPECT_EQ(graph->Adjacency->Entries, before.Entries);
}

// Undirected by its flag but not symmetric, as only a file can bring: the
// counts may say "tree" (four entries count as two edges, and the nodes hang
// together), yet the matrix is no undirected tree and gets no code.
TEST(Prufer, UnevenMatrixThatOnlyCountsLikeATreeGetsNoCode) {
  const std::vector<std::vector<std::pair<int, int>>> matrices = {
      {{1, 2}, {1, 3}, {2, 3}, {3, 2}},  // runs out of leaves half-way
      {{1, 2}, {2, 1}, {2, 3}, {3, 1}},  // would give "B C"
  };
  for (const auto& entries : matrices) {
    auto graph = MakeLetterGraph({.Nodes = 3});
    for (auto [from, to] : entries) graph->Adjacency->At(from, to) = 1;
    BuildPrufer(*graph);
    EXPECT_EQ(graph->EdgeCount, 2);
    EXPECT_EQ(graph->ComponentCount, 1);
    EXPECT_FALSE(graph->PruferCode);
  }
}

}  // namespace
