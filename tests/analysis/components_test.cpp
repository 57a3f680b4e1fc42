/*
 * Checks the numbering of connected components and the Prufer code built on top of it. Tables of
 * small graphs, written as pairs of node letters, are run through FindComponents or BuildPrufer,
 * and the numbers or letters left in the graph are compared as text. Separate tests cover the
 * empty graph, a chain over all nodes, counts that are already present, and matrices that are not
 * symmetric. A count of -1 means not computed, whereas 0 is a real result.
 */
#include "analysis/components.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "analysis/prufer.h"
#include "graph_builder.h"

namespace {

struct TComponentCase {
  const char* Name;
  int Nodes;
  TKind Kind;
  const char* Edges;
  int Count;
  const char* ComponentOf;
};

class ComponentCases : public testing::TestWithParam<TComponentCase> {};

TEST_P(ComponentCases, NumbersComponentsByTheirLowestNode) {
  const TComponentCase& c = GetParam();
  auto graph = MakeGraph(c.Nodes, c.Kind, c.Edges);
  FindComponents(*graph);
  EXPECT_EQ(graph->ComponentCount, c.Count);
  EXPECT_EQ(NumbersOf(*graph->ComponentOf, c.Nodes), c.ComponentOf);
}

// Nodes are numbered in order of their letters. For "AC" on three nodes, A opens component 1, B
// has no edge and opens 2, and C belongs to A, which gives "1 2 1".
INSTANTIATE_TEST_SUITE_P(
    Components, ComponentCases,
    testing::Values(TComponentCase{"NoEdges", 3, TKind::Undirected, "", 3, "1 2 3"},
                    TComponentCase{"DirectionsIgnored", 3, TKind::Directed, "AB CB", 1, "1 1 1"},
                    TComponentCase{"IsolatedMiddleNode", 3, TKind::Undirected, "AC", 2, "1 2 1"},
                    TComponentCase{"TwoSeparateEdges", 4, TKind::Undirected, "AD BC", 2, "1 2 2 1"},
                    TComponentCase{"Path", 3, TKind::Undirected, "AB BC", 1, "1 1 1"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Components, EmptyGraphHasNoComponentsAndNoBlock) {
  auto graph = MakeGraph(0, TKind::Undirected, "");
  FindComponents(*graph);
  EXPECT_EQ(graph->ComponentCount, 0);
  EXPECT_FALSE(graph->ComponentOf);
}

// The loop stops before Z because each step also uses the next letter: the edges run from AB to
// YZ, 25 in all, and join the 26 nodes.
TEST(Components, DirectedTwentySixChainIsOneComponent) {
  std::string chain;
  for (char c = 'A'; c < 'Z'; ++c) chain += std::string{c, static_cast<char>(c + 1)} + " ";
  auto graph = MakeGraph(MaxNodes, TKind::Directed, chain);
  FindComponents(*graph);
  EXPECT_EQ(graph->ComponentCount, 1);
}

struct TPruferCase {
  const char* Name;
  int Nodes;
  TKind Kind;
  const char* Edges;
  const char* Code;  // nullptr: no code
  // Both counts stay at -1 when BuildPrufer turns the graph away before counting, as it does for a
  // single node or a directed graph.
  int EdgeCount;
  int ComponentCount;
};

class PruferCases : public testing::TestWithParam<TPruferCase> {};

TEST_P(PruferCases, CodesOnlyUndirectedTreesAndKeepsTheCounts) {
  const TPruferCase& c = GetParam();
  auto graph = MakeGraph(c.Nodes, c.Kind, c.Edges);
  BuildPrufer(*graph);
  if (c.Code) {
    // An assertion, not an expectation, because the next line dereferences the code.
    ASSERT_TRUE(graph->PruferCode);
    // The code has one letter fewer than the graph has nodes, so its last letter is kept too: two
    // nodes give "B", not an empty code.
    EXPECT_EQ(LettersOf(*graph->PruferCode, c.Nodes - 1), c.Code);
  } else {
    EXPECT_FALSE(graph->PruferCode);
  }
  EXPECT_EQ(graph->EdgeCount, c.EdgeCount);
  EXPECT_EQ(graph->ComponentCount, c.ComponentCount);
}

// The code comes from taking off the lowest leaf and writing down its neighbour. For the star, B
// goes and writes A, C goes and writes A, then A is the lowest leaf left and writes D: "AAD". The
// triangle has 3 edges where a tree on 3 nodes has 2, and the two separate edges form 2
// components, so neither gets a code.
INSTANTIATE_TEST_SUITE_P(
    Prufer, PruferCases,
    testing::Values(TPruferCase{"SingleEdge", 2, TKind::Undirected, "AB", "B", 1, 1},
                    TPruferCase{"Path", 4, TKind::Undirected, "AB BC CD", "BCD", 3, 1},
                    TPruferCase{"Star", 4, TKind::Undirected, "AB AC AD", "AAD", 3, 1},
                    TPruferCase{"PathThroughC", 3, TKind::Undirected, "AC CB", "CC", 2, 1},
                    TPruferCase{"OneNode", 1, TKind::Undirected, "", nullptr, -1, -1},
                    TPruferCase{"Directed", 2, TKind::Directed, "AB", nullptr, -1, -1},
                    TPruferCase{"Triangle", 3, TKind::Undirected, "AB BC AC", nullptr, 3, 1},
                    TPruferCase{"TwoEdges", 4, TKind::Undirected, "AB CD", nullptr, 2, 2}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// The graph is a tree with 2 edges, but the count of 5 set beforehand is believed, so no code is
// built. The component count was not set and is still worked out.
TEST(Prufer, UsesCountsAlreadyPresentInsteadOfRecomputing) {
  auto graph = MakeGraph(3, TKind::Undirected, "AB BC");
  graph->EdgeCount = 5;
  BuildPrufer(*graph);
  EXPECT_FALSE(graph->PruferCode);
  EXPECT_EQ(graph->ComponentCount, 1);
}

TEST(Prufer, LeavesTheGraphsOwnMatrixUnchanged) {
  auto graph = MakeGraph(3, TKind::Undirected, "AB BC");
  // A copy of the whole matrix, since a reference would change along with the graph and prove
  // nothing.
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
    auto graph = MakeGraph(3, TKind::Undirected, "");
    // The entries are written straight into the matrix, so that each stands in one direction only.
    for (auto [from, to] : entries) graph->Adjacency->At(from, to) = 1;
    BuildPrufer(*graph);
    EXPECT_EQ(graph->EdgeCount, 2);
    EXPECT_EQ(graph->ComponentCount, 1);
    EXPECT_FALSE(graph->PruferCode);
  }
}

}  // namespace
