#include "analysis/clique.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

// Every two nodes of the set joined (`joined` true) or none (false).
bool AllPairs(const TGraph& graph, TNodeSet set, bool joined) {
  for (int u = 1; u <= graph.NodeCount; ++u) {
    for (int v = u + 1; v <= graph.NodeCount; ++v) {
      if (HasNode(set, u) && HasNode(set, v) && JoinedUnderneath(graph, u, v) != joined) return false;
    }
  }
  return true;
}

// The clique is complete, the independent set has no edge inside, and the
// cover, its complement, touches every edge.
void ExpectWitnesses(const TGraph& graph, const TCliques& cliques) {
  const TNodeSet all = AllNodes(graph.NodeCount);
  EXPECT_TRUE(AllPairs(graph, cliques.Clique, true)) << SetLetters(cliques.Clique);
  EXPECT_TRUE(AllPairs(graph, cliques.IndependentSet, false)) << SetLetters(cliques.IndependentSet);
  EXPECT_EQ(cliques.VertexCover, all & ~cliques.IndependentSet);
  EXPECT_EQ((cliques.Clique | cliques.IndependentSet) & ~all, 0u);
}

struct TCliqueCase {
  const char* Name;
  TLetterGraph Graph;
  const char* Clique;
  const char* IndependentSet;
  const char* VertexCover;
};

class CliqueCases : public testing::TestWithParam<TCliqueCase> {};

// The sets found are the ones expected, and witnesses of what they are.
TCliques ExpectCliques(const TGraph& graph, const char* clique, const char* independentSet) {
  const TCliques cliques = FindCliques(graph);
  EXPECT_EQ(SetLetters(cliques.Clique), clique);
  EXPECT_EQ(SetLetters(cliques.IndependentSet), independentSet);
  ExpectWitnesses(graph, cliques);
  return cliques;
}

TEST_P(CliqueCases, FindsTheFirstLargestSetsByLetters) {
  const TCliqueCase& c = GetParam();
  const TCliques cliques = ExpectCliques(*MakeLetterGraph(c.Graph), c.Clique, c.IndependentSet);
  EXPECT_EQ(SetLetters(cliques.VertexCover), c.VertexCover);
}

INSTANTIATE_TEST_SUITE_P(
    Cliques, CliqueCases,
    testing::Values(
        TCliqueCase{"NoNodes", {.Nodes = 0}, "", "", ""},
        TCliqueCase{"OneNode", {.Nodes = 1}, "A", "A", ""},
        TCliqueCase{"NoEdges", {.Nodes = 3}, "A", "ABC", ""},
        TCliqueCase{"NoAdjacencyBlock", {.Nodes = 3, .Adjacency = false}, "A", "ABC", ""},
        TCliqueCase{"Triangle", {.Nodes = 3, .Edges = "AB BC CA"}, "ABC", "A", "BC"},
        TCliqueCase{"Path", {.Nodes = 4, .Edges = "AB BC CD"}, "AB", "AC", "BD"},
        TCliqueCase{"PathFromTheMiddle", {.Nodes = 4, .Edges = "CA AD DB"}, "AC", "AB", "CD"},
        TCliqueCase{"FirstByLettersNotByFirstFound", {.Nodes = 5, .Edges = "AC CD DA AB BE EA"}, "ABE",
                    "BC", "ADE"},
        TCliqueCase{"FiveCycle", {.Nodes = 5, .Edges = "AB BC CD DE EA"}, "AB", "AC", "BDE"},
        TCliqueCase{"Star", {.Nodes = 4, .Edges = "AB AC AD"}, "AB", "BCD", "A"},
        TCliqueCase{"LoopsLeftOut", {.Nodes = 3, .Edges = "AA AB CC"}, "AB", "AC", "B"},
        TCliqueCase{"DirectedReadUnderneath", {.Nodes = 4, .Directed = true, .Edges = "AB BC CA DA"}, "ABC",
                    "BD", "AC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct TFamilyCase {
  const char* Name;
  std::unique_ptr<TGraph> (*Make)();
  const char* Clique;
  const char* IndependentSet;
};

class CliqueFamilies : public testing::TestWithParam<TFamilyCase> {};

TEST_P(CliqueFamilies, KnownCliquesAndIndependentSets) {
  const TFamilyCase& c = GetParam();
  ExpectCliques(*c.Make(), c.Clique, c.IndependentSet);
}

INSTANTIATE_TEST_SUITE_P(
    Cliques, CliqueFamilies,
    testing::Values(
        TFamilyCase{"Complete26", [] { return MakeCompleteGraph(MaxNodes); }, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    "A"},
        TFamilyCase{"Cycle26", [] { return MakeCycleGraph(MaxNodes); }, "AB", "ACEGIKMOQSUWY"},
        TFamilyCase{"Cycle7", [] { return MakeCycleGraph(7); }, "AB", "ACE"},
        TFamilyCase{"ComplementOfCycle26", [] { return MakeComplementGraph(*MakeCycleGraph(MaxNodes)); },
                    "ACEGIKMOQSUWY", "AB"},
        TFamilyCase{"Petersen", [] { return MakePetersenGraph(); }, "AB", "ACIJ"},
        TFamilyCase{"Grotzsch", [] { return MakeMycielskiGraph(*MakeCycleGraph(5)); }, "AB", "FGHIJ"},
        TFamilyCase{"Bipartite5And21", [] { return MakeCompleteBipartiteGraph(5, 21); }, "AF",
                    "FGHIJKLMNOPQRSTUVWXYZ"},
        TFamilyCase{"Grid5x5", [] { return MakeGridGraph(5, 5); }, "AB", "ACEGIKMOQSUWY"},
        TFamilyCase{"Wheel7", [] { return MakeWheelGraph(7); }, "ABC", "BDF"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// The first by letters of the largest sets with every pair joined (or none),
// trying every set.
TNodeSet BruteLargest(const TGraph& graph, bool joined) {
  TNodeSet best = 0;
  for (TNodeSet set = 1; set <= AllNodes(graph.NodeCount); ++set) {
    if (!AllPairs(graph, set, joined)) continue;
    const int size = std::popcount(set);
    const int bestSize = std::popcount(best);
    if (size > bestSize || (size == bestSize && SetLetters(set) < SetLetters(best))) best = set;
  }
  return best;
}

TEST(Cliques, EqualTryingEverySetOnRandomGraphs) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      const int n = 1 + static_cast<int>(seed % 11);
      auto graph = MakeRandomGraph(n, static_cast<int>(seed * 13 % (n * n)), seed, directed);
      if (seed % 4 == 0) graph->Adjacency->At(1, 1) = 1;
      SCOPED_TRACE(testing::Message() << "seed " << seed << (directed ? " directed" : ""));
      const TCliques cliques = FindCliques(*graph);
      EXPECT_EQ(SetLetters(cliques.Clique), SetLetters(BruteLargest(*graph, true)));
      EXPECT_EQ(SetLetters(cliques.IndependentSet), SetLetters(BruteLargest(*graph, false)));
      ExpectWitnesses(*graph, cliques);
    }
  }
}

TEST(Cliques, NodeCountOutsideTheRecordsRangeReadsNoFurther) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 400;
  EXPECT_EQ(FindCliques(*graph).Clique, AllNodes(MaxNodes));
  graph->NodeCount = -3;
  EXPECT_EQ(FindCliques(*graph).Clique, 0u);
}

}  // namespace
