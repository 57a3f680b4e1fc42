#include "analysis/cuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

struct TCutCase {
  const char* Name;
  TLetterGraph Graph;
  const char* ArticulationPoints;
  const char* Bridges;
  const char* Blocks;
};

class CutCases : public testing::TestWithParam<TCutCase> {};

TEST_P(CutCases, FindsCutNodesBridgesAndBlocksInLetterOrder) {
  const TCutCase& c = GetParam();
  const TCuts cuts = FindCuts(*MakeLetterGraph(c.Graph));
  EXPECT_EQ(SetLetters(cuts.ArticulationPoints), c.ArticulationPoints);
  EXPECT_EQ(PairLetters(cuts.Bridges), c.Bridges);
  EXPECT_EQ(SetListLetters(cuts.Blocks), c.Blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutCases,
    testing::Values(
        TCutCase{"NoNodes", {.Nodes = 0}, "", "", ""},
        TCutCase{"OneNode", {.Nodes = 1}, "", "", ""},
        TCutCase{"NoEdges", {.Nodes = 3}, "", "", ""},
        TCutCase{"NoAdjacencyBlock", {.Nodes = 3, .Adjacency = false}, "", "", ""},
        TCutCase{"LoneEdgeIsABlockAndABridge", {.Nodes = 2, .Edges = "AB"}, "", "AB", "AB"},
        TCutCase{"Path", {.Nodes = 4, .Edges = "AB BC CD"}, "BC", "AB BC CD", "AB BC CD"},
        TCutCase{"Triangle", {.Nodes = 3, .Edges = "AB BC CA"}, "", "", "ABC"},
        TCutCase{"BowTie", {.Nodes = 5, .Edges = "AB BC CA CD DE EC"}, "C", "", "ABC CDE"},
        TCutCase{"Star", {.Nodes = 4, .Edges = "AB AC AD"}, "A", "AB AC AD", "AB AC AD"},
        TCutCase{"BlocksByLowestNode", {.Nodes = 4, .Edges = "AD DB BC CD"}, "D", "AD", "AD BCD"},
        TCutCase{"BlocksByNextNode", {.Nodes = 4, .Edges = "AC AD CD AB"}, "A", "AB", "AB ACD"},
        TCutCase{"SquareWithTail", {.Nodes = 6, .Edges = "AB BC CD DA DE EF"}, "DE", "DE EF",
                 "ABCD DE EF"},
        TCutCase{"TwoComponentsAndAnIsolatedNode", {.Nodes = 6, .Edges = "AB CD DE EC"}, "", "AB",
                 "AB CDE"},
        TCutCase{"DirectedReadUnderneath", {.Nodes = 4, .Directed = true, .Edges = "AB BC CA CD"}, "C",
                 "CD", "ABC CD"},
        TCutCase{"DirectedBothWaysIsOneEdge", {.Nodes = 3, .Directed = true, .Edges = "AB BA BC"}, "B",
                 "AB BC", "AB BC"},
        TCutCase{"LoopsLeftOut", {.Nodes = 3, .Edges = "AA AB BB CC"}, "", "AB", "AB"},
        TCutCase{"LoopOnACutNode", {.Nodes = 3, .Edges = "AB BB BC"}, "B", "AB BC", "AB BC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Cuts, UndirectedMatrixWrittenOneWayStillJoins) {
  auto graph = MakeLetterGraph({.Nodes = 3});
  graph->Adjacency->At(2, 1) = 1;
  graph->Adjacency->At(2, 3) = 1;
  const TCuts cuts = FindCuts(*graph);
  EXPECT_EQ(SetLetters(cuts.ArticulationPoints), "B");
  EXPECT_EQ(PairLetters(cuts.Bridges), "AB BC");
}

TEST(Cuts, NodeCountOutsideTheRecordsRangeReadsNoFurther) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 400;
  EXPECT_EQ(SetListLetters(FindCuts(*graph).Blocks), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  graph->NodeCount = -3;
  EXPECT_TRUE(FindCuts(*graph).Blocks.empty());
}

TEST(Cuts, WellKnownGraphs) {
  const TCuts cycle = FindCuts(*MakeCycleGraph(MaxNodes));
  EXPECT_EQ(cycle.ArticulationPoints, 0u);
  EXPECT_TRUE(cycle.Bridges.empty());
  EXPECT_EQ(cycle.Blocks, std::vector<TNodeSet>{AllNodes(MaxNodes)});

  const TCuts path = FindCuts(*MakePathGraph(MaxNodes));
  EXPECT_EQ(path.ArticulationPoints, AllNodes(MaxNodes) & ~NodeBit(1) & ~NodeBit(MaxNodes));
  EXPECT_EQ(path.Bridges.size(), 25u);
  EXPECT_EQ(path.Blocks.size(), 25u);

  for (auto& graph : {MakePetersenGraph(), MakeGridGraph(3, 4), MakeWheelGraph(7),
                      MakeCompleteBipartiteGraph(2, 5), MakeMycielskiGraph(*MakeCycleGraph(5))}) {
    const TCuts cuts = FindCuts(*graph);
    EXPECT_EQ(cuts.ArticulationPoints, 0u);
    EXPECT_TRUE(cuts.Bridges.empty());
    EXPECT_EQ(cuts.Blocks, std::vector<TNodeSet>{AllNodes(graph->NodeCount)});
  }
  EXPECT_EQ(SetLetters(FindCuts(*MakeStarGraph(6)).ArticulationPoints), "A");
}

// The brute force reads the definitions: the nodes within `inside` that
// `start` reaches without leaving it, nor crossing the edge `cut`.
TNodeSet Reach(const TGraph& graph, TNodeSet inside, int start, TNodePair cut = {}) {
  const auto joined = [&](int i, int j) {
    const bool isCut = (i == cut.From && j == cut.To) || (i == cut.To && j == cut.From);
    return !isCut && JoinedUnderneath(graph, i, j);
  };
  TNodeSet reached = NodeBit(start);
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 1; i <= graph.NodeCount; ++i) {
      for (int j = 1; j <= graph.NodeCount; ++j) {
        if (HasNode(reached, i) && HasNode(inside, j) && !HasNode(reached, j) && joined(i, j)) {
          reached |= NodeBit(j);
          grew = true;
        }
      }
    }
  }
  return reached;
}

bool Connected(const TGraph& graph, TNodeSet set) {
  return set == 0 || Reach(graph, set, std::countr_zero(set) + 1) == set;
}

// At least two nodes, connected, and no node whose removal breaks it apart.
bool Biconnected(const TGraph& graph, TNodeSet set) {
  if (std::popcount(set) < 2 || !Connected(graph, set)) return false;
  for (int cut = 1; cut <= graph.NodeCount; ++cut) {
    if (HasNode(set, cut) && !Connected(graph, set & ~NodeBit(cut))) return false;
  }
  return true;
}

// Every biconnected set that no other one holds, in numeric order.
std::vector<TNodeSet> BruteBlocks(const TGraph& graph) {
  std::vector<TNodeSet> biconnected;
  for (TNodeSet set = 1; set <= AllNodes(graph.NodeCount); ++set) {
    if (Biconnected(graph, set)) biconnected.push_back(set);
  }
  std::vector<TNodeSet> blocks;
  for (TNodeSet set : biconnected) {
    bool largest = true;
    for (TNodeSet other : biconnected) largest = largest && (other == set || (other & set) != set);
    if (largest) blocks.push_back(set);
  }
  return blocks;
}

TEST(Cuts, EqualTheDefinitionsOnSmallRandomGraphs) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      const int n = 2 + static_cast<int>(seed % 7);
      auto graph = MakeRandomGraph(n, static_cast<int>(seed * 7 % (n * 2 + 1)), seed, directed);
      SCOPED_TRACE(testing::Message() << "seed " << seed << (directed ? " directed" : ""));
      const TCuts cuts = FindCuts(*graph);
      const TNodeSet all = AllNodes(n);
      std::vector<TNodePair> bridges;
      for (int i = 1; i <= n; ++i) {
        const TNodeSet others = Reach(*graph, all, i) & ~NodeBit(i);
        EXPECT_EQ(HasNode(cuts.ArticulationPoints, i), !Connected(*graph, others)) << NodeLetter(i);
        for (int j = i + 1; j <= n; ++j) {
          if (JoinedUnderneath(*graph, i, j) && !HasNode(Reach(*graph, all, i, {i, j}), j)) {
            bridges.push_back({i, j});
          }
        }
      }
      EXPECT_EQ(PairLetters(cuts.Bridges), PairLetters(bridges));
      std::vector<TNodeSet> sorted = cuts.Blocks;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, BruteBlocks(*graph));
      for (size_t k = 1; k < cuts.Blocks.size(); ++k) {
        EXPECT_LT(SetLetters(cuts.Blocks[k - 1]), SetLetters(cuts.Blocks[k]));
      }
    }
  }
}

}  // namespace
