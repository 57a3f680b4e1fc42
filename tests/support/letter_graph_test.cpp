// The letter graphs the tests start from: each token's cells, the blocks
// asked for, and a test's mistakes reported as its failures.
#include "test_support/letter_graph.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "test_support/test_names.h"

namespace {

struct TCell {
  char From, To;
  int Adjacent;
  int Weight;
};

struct TEdgeCase {
  const char* Name;
  TLetterGraph Graph;
  std::vector<TCell> Cells;  // [From][To] of Adjacency and EdgeWeights
};

void PrintTo(const TEdgeCase& c, std::ostream* os) { *os << c.Name; }

class LetterEdges : public testing::TestWithParam<TEdgeCase> {};

TEST_P(LetterEdges, SetTheseCells) {
  const TEdgeCase& c = GetParam();
  const auto graph = MakeLetterGraph(c.Graph);
  ASSERT_TRUE(graph->Adjacency);
  ASSERT_EQ(graph->EdgeWeights != nullptr, c.Graph.EdgeWeights);
  for (const TCell& cell : c.Cells) {
    const int from = NodeOf(cell.From), to = NodeOf(cell.To);
    EXPECT_EQ(graph->Adjacency->At(from, to), cell.Adjacent) << cell.From << cell.To;
    if (graph->EdgeWeights) {
      EXPECT_EQ(graph->EdgeWeights->At(from, to), cell.Weight) << cell.From << cell.To;
    }
  }
}

const TEdgeCase EdgeCases[] = {
    {"UndirectedBothWays", {.Nodes = 3, .Edges = "AB5 CB", .EdgeWeights = true},
     {{'A', 'B', 1, 5}, {'B', 'A', 1, 5}, {'C', 'B', 1, 0}, {'B', 'C', 1, 0}, {'A', 'C', 0, 0}}},
    {"DirectedOneWay",
     {.Nodes = 3, .Directed = true, .Edges = "AB-32768 CB32767", .EdgeWeights = true},
     {{'A', 'B', 1, -32768}, {'B', 'A', 0, 0}, {'C', 'B', 1, 32767}, {'B', 'C', 0, 0}}},
    {"ALoop", {.Nodes = 2, .Directed = true, .Edges = "AA-1", .EdgeWeights = true},
     {{'A', 'A', 1, -1}, {'A', 'B', 0, 0}}},
    {"BlanksAnywhere", {.Nodes = 26, .Edges = "  AZ \t YB  "},
     {{'A', 'Z', 1, 0}, {'Z', 'A', 1, 0}, {'Y', 'B', 1, 0}, {'B', 'Y', 1, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LetterEdges, testing::ValuesIn(EdgeCases), TPrintedName());

TEST(LetterGraph, MakesOnlyTheBlocksAskedFor) {
  const auto bare = MakeLetterGraph({.Nodes = 3, .Directed = true, .Adjacency = false});
  EXPECT_EQ(bare->NodeCount, 3);
  EXPECT_EQ(bare->Directed, 1);
  EXPECT_FALSE(bare->Adjacency || bare->EdgeWeights || bare->NodeWeights || bare->NodeX ||
               bare->NodeY);
  const auto edges = MakeLetterGraph({.Nodes = 2, .Edges = "AB"});
  EXPECT_TRUE(edges->Adjacency);
  EXPECT_FALSE(edges->EdgeWeights || edges->NodeWeights || edges->NodeX || edges->NodeY);
}

TEST(LetterGraph, GivesNodeWeightsAndPositionsInLetterOrder) {
  const auto graph = MakeLetterGraph(
      {.Nodes = 2, .NodeWeights = {-7, 9}, .Positions = {{0, 471}, {460, 0}}});
  ASSERT_TRUE(graph->NodeWeights && graph->NodeX && graph->NodeY);
  EXPECT_EQ((*graph->NodeWeights)[1], -7);
  EXPECT_EQ((*graph->NodeWeights)[2], 9);
  EXPECT_EQ(NodePosition(*graph, 1), (TAreaPoint{0, 471}));
  EXPECT_EQ(NodePosition(*graph, 2), (TAreaPoint{460, 0}));
}

struct TMistakeCase {
  const char* Name;
  TLetterGraph Graph;
  const char* Said;
};

void PrintTo(const TMistakeCase& c, std::ostream* os) { *os << c.Name; }

class LetterGraphMistakes : public testing::TestWithParam<TMistakeCase> {};

TEST_P(LetterGraphMistakes, FailTheTest) {
  const TMistakeCase& c = GetParam();
  EXPECT_NONFATAL_FAILURE(MakeLetterGraph(c.Graph), c.Said);
}

const TMistakeCase MistakeCases[] = {
    {"ALetterPastTheNodes", {.Nodes = 2, .Edges = "AC"}, "'AC' is no edge"},
    {"ALowerCaseLetter", {.Nodes = 2, .Edges = "Ab"}, "'Ab' is no edge"},
    {"OneLetter", {.Nodes = 2, .Edges = "A"}, "'A' is no edge"},
    {"AWeightWithoutEdgeWeights", {.Nodes = 2, .Edges = "AB5"}, "without edge weights"},
    {"AWeightThatIsNoNumber", {.Nodes = 2, .Edges = "AB5x", .EdgeWeights = true}, "'AB5x'"},
    {"AWeightPast16Bits", {.Nodes = 2, .Edges = "AB32768", .EdgeWeights = true}, "'AB32768'"},
    {"AnEdgeWithoutAdjacency", {.Nodes = 2, .Edges = "AB", .Adjacency = false},
     "without adjacency"},
    {"TooFewNodeWeights", {.Nodes = 3, .NodeWeights = {1, 2}}, "2 node weights for 3 nodes"},
    {"TooManyPositions", {.Nodes = 1, .Positions = {{1, 1}, {2, 2}}}, "2 positions for 1 nodes"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LetterGraphMistakes, testing::ValuesIn(MistakeCases),
                         TPrintedName());

TEST(NodeOf, IsNodeLettersInverse) {
  for (int node = 1; node <= MaxNodes; ++node) EXPECT_EQ(NodeOf(NodeLetter(node)), node);
  EXPECT_EQ(NodeOf('A'), 1);
  EXPECT_EQ(NodeOf('Z'), 26);
}

}  // namespace
