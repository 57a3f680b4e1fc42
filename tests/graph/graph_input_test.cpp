// The graph's input part as a value: equal exactly when a file would store
// the same, copied back into a record entry for entry (absent blocks
// absent), and sharing the blocks that did not change.
#include "graph/graph_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "../analysis/failing_allocation.h"
#include "graph/graph_file.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// Three nodes with every block: an edge A-B of weight 5, node weights and
// positions.
std::unique_ptr<TGraph> Full() {
  return MakeLetterGraph({.Nodes = 3,
                          .Edges = "AB5",
                          .EdgeWeights = true,
                          .NodeWeights = {1, 2, 3},
                          .Positions = {{10, 20}, {30, 40}, {50, 60}}});
}

struct TChangeCase {
  const char* Name;
  std::function<void(TGraph&)> Change;
  bool StillEqual;  // what a file stores is unchanged
};

void PrintTo(const TChangeCase& c, std::ostream* os) { *os << c.Name; }

const TChangeCase ChangeCases[] = {
    {"NodeCount", [](TGraph& g) { g.NodeCount = 2; }, false},
    {"Direction", [](TGraph& g) { g.Directed = 1; }, false},
    {"AnEdge", [](TGraph& g) { g.Adjacency->At(2, 3) = 1; }, false},
    {"ANodeWeight", [](TGraph& g) { (*g.NodeWeights)[3] = 9; }, false},
    {"AnEdgeWeight", [](TGraph& g) { g.EdgeWeights->At(3, 1) = 9; }, false},
    {"AnX", [](TGraph& g) { (*g.NodeX)[1] = 11; }, false},
    {"AY", [](TGraph& g) { (*g.NodeY)[3] = 61; }, false},
    {"NodeWeightsGone", [](TGraph& g) { g.NodeWeights.reset(); }, false},
    {"EdgeWeightsGone", [](TGraph& g) { g.EdgeWeights.reset(); }, false},
    {"AdjacencyGone", [](TGraph& g) { g.Adjacency.reset(); }, false},
    {"PositionsGone", [](TGraph& g) { g.NodeX.reset(); }, false},
    // Entries of nodes beyond the count are not the graph.
    {"AnEntryBeyondTheNodes", [](TGraph& g) {
       g.Adjacency->At(4, 1) = 1;
       (*g.NodeX)[4] = 7;
       g.EdgeWeights->At(1, 26) = 3;
     }, true},
    {"TheResults", [](TGraph& g) {
       g.EdgeCount = 1;
       EnsureBlock(g.PathCost);
     }, true},
};

class InputChange : public testing::TestWithParam<TChangeCase> {};

TEST_P(InputChange, IsADifferenceExactlyWhenTheFileDiffers) {
  const TChangeCase& c = GetParam();
  auto graph = Full();
  const TGraphInput before = InputOf(*graph);
  const std::string bytes = EncodeGraphFile(*graph);
  c.Change(*graph);
  EXPECT_EQ(SameInput(*graph, before), c.StillEqual);
  EXPECT_EQ(InputOf(*graph) == before, c.StillEqual);
  EXPECT_EQ(EncodeGraphFile(*graph) == bytes, c.StillEqual);
}

TEST_P(InputChange, IsUndoneBySettingTheInputBack) {
  const TChangeCase& c = GetParam();
  auto graph = Full();
  const TGraphInput before = InputOf(*graph);
  auto original = Full();
  c.Change(*graph);
  ASSERT_TRUE(SetInput(*graph, before));
  EXPECT_EQ(EncodeGraphFile(*graph), EncodeGraphFile(*original));
  // Entry for entry, beyond the nodes too.
  EXPECT_EQ(graph->Adjacency->Entries, original->Adjacency->Entries);
  EXPECT_EQ(graph->EdgeWeights->Entries, original->EdgeWeights->Entries);
  EXPECT_EQ(graph->NodeX->Entries, original->NodeX->Entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputChange, testing::ValuesIn(ChangeCases), TPrintedName());

TEST(GraphInput, AbsentBlocksComeBackAbsent) {
  auto empty = CreateGraph();
  const TGraphInput none = InputOf(*empty);
  auto graph = Full();
  ASSERT_TRUE(SetInput(*graph, none));
  EXPECT_EQ(graph->NodeCount, 0);
  EXPECT_FALSE(graph->Adjacency || graph->NodeWeights || graph->EdgeWeights || graph->NodeX || graph->NodeY);
  EXPECT_EQ(EncodeGraphFile(*graph), EncodeGraphFile(*empty));
}

TEST(GraphInput, SettingLeavesTheResultsAlone) {
  auto graph = Full();
  graph->EdgeCount = 1;
  ASSERT_TRUE(EnsureBlock(graph->PathCost));
  ASSERT_TRUE(SetInput(*graph, InputOf(*CreateGraph())));
  EXPECT_EQ(graph->EdgeCount, 1);
  EXPECT_TRUE(graph->PathCost);
}

TEST(GraphInput, AValueIsNotChangedByItsRecord) {
  auto graph = Full();
  const TGraphInput taken = InputOf(*graph);
  graph->Adjacency->At(1, 2) = 0;
  (*graph->NodeX)[1] = 0;
  EXPECT_EQ(taken.Adjacency->At(1, 2), 1);
  EXPECT_EQ((*taken.NodeX)[1], 10);
}

// Only what changed is copied: the blocks equal to the earlier value's are
// the very same blocks.
TEST(GraphInput, SharesTheBlocksThatDidNotChange) {
  auto graph = Full();
  const TGraphInput before = InputOf(*graph);
  graph->Adjacency->At(2, 3) = 1;
  graph->Directed = 1;
  const TGraphInput after = InputOf(*graph, before);
  EXPECT_NE(after.Adjacency, before.Adjacency);
  EXPECT_EQ(after.NodeWeights, before.NodeWeights);
  EXPECT_EQ(after.EdgeWeights, before.EdgeWeights);
  EXPECT_EQ(after.NodeX, before.NodeX);
  EXPECT_EQ(after.NodeY, before.NodeY);
  EXPECT_EQ(after.Directed, 1);
}

// A change beyond the nodes is no difference, yet a value shares only a
// block that is the same entry for entry, so that setting it back gives
// the record exactly.
TEST(GraphInput, SharesNoBlockThatDiffersBeyondTheNodes) {
  auto graph = Full();
  const TGraphInput before = InputOf(*graph);
  (*graph->NodeX)[5] = 99;
  const TGraphInput after = InputOf(*graph, before);
  EXPECT_TRUE(after == before);
  EXPECT_NE(after.NodeX, before.NodeX);
  EXPECT_EQ((*after.NodeX)[5], 99);
}

TEST(GraphInput, WithoutMemoryTheRecordStaysAsItWas) {
  auto source = Full();
  const TGraphInput full = InputOf(*source);
  for (int allowed = 0; allowed < 5; ++allowed) {
    auto graph = CreateGraph();
    graph->NodeCount = 1;
    FailAllocationsAfter(allowed);
    const bool set = SetInput(*graph, full);
    RestoreAllocations();
    EXPECT_FALSE(set) << allowed;
    EXPECT_EQ(graph->NodeCount, 1);
    EXPECT_FALSE(graph->Adjacency || graph->NodeWeights || graph->EdgeWeights || graph->NodeX || graph->NodeY);
  }
}

}  // namespace
