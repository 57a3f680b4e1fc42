#include "analysis/matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

// An edge's weight as the matching is to count it, written out again from
// the record: the larger way where a directed graph has both, 1 without weights.
int WeightOf(const TGraph& graph, int u, int v) {
  int best = std::numeric_limits<int>::min();
  for (auto [a, b] : {std::pair{u, v}, std::pair{v, u}}) {
    if (HasGraphEdge(graph, a, b)) best = std::max(best, WeightOn(graph, a, b));
  }
  return best;
}

// Edges of the graph in letter order, no node twice, the weight their sum.
void ExpectMatching(const TGraph& graph, const TMatching& matching) {
  TNodeSet used = 0;
  int weight = 0;
  for (size_t k = 0; k < matching.Edges.size(); ++k) {
    const TNodePair edge = matching.Edges[k];
    ASSERT_LT(edge.From, edge.To);
    ASSERT_TRUE(JoinedUnderneath(graph, edge.From, edge.To)) << NodeLetter(edge.From) << NodeLetter(edge.To);
    EXPECT_FALSE(HasNode(used, edge.From) || HasNode(used, edge.To));
    used |= NodeBit(edge.From) | NodeBit(edge.To);
    weight += WeightOf(graph, edge.From, edge.To);
    if (k > 0) {
      EXPECT_LT(matching.Edges[k - 1].From, edge.From);
    }
  }
  EXPECT_EQ(matching.Weight, weight);
}

struct TMatchingCase {
  const char* Name;
  TLetterGraph Graph;
  const char* Edges;
  int Weight;
};

class MatchingCases : public testing::TestWithParam<TMatchingCase> {};

TEST_P(MatchingCases, TakesTheMostEdgesThenTheLargestWeight) {
  const TMatchingCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  const TMatching matching = FindMaxMatching(*graph);
  EXPECT_EQ(PairLetters(matching.Edges), c.Edges);
  EXPECT_EQ(matching.Weight, c.Weight);
  ExpectMatching(*graph, matching);
}

INSTANTIATE_TEST_SUITE_P(
    Matching, MatchingCases,
    testing::Values(
        TMatchingCase{"NoNodes", {.Nodes = 0}, "", 0},
        TMatchingCase{"OneNode", {.Nodes = 1}, "", 0},
        TMatchingCase{"NoEdges", {.Nodes = 4}, "", 0},
        TMatchingCase{"NoAdjacencyBlock", {.Nodes = 4, .Adjacency = false}, "", 0},
        TMatchingCase{"OneEdgeCountsOne", {.Nodes = 3, .Edges = "BC"}, "BC", 1},
        TMatchingCase{"Path", {.Nodes = 4, .Edges = "AB BC CD"}, "AB CD", 2},
        TMatchingCase{"MoreEdgesBeatAHeavierOne",
                      {.Nodes = 4, .Edges = "AB1 BC100 CD1", .EdgeWeights = true}, "AB CD", 2},
        TMatchingCase{"MoreEdgesEvenWhenNegative",
                      {.Nodes = 4, .Edges = "AB-9999 BC9999 CD-9999", .EdgeWeights = true}, "AB CD",
                      -19998},
        TMatchingCase{"HeaviestOfAStar", {.Nodes = 4, .Edges = "AB3 AC7 AD5", .EdgeWeights = true}, "AC",
                      7},
        TMatchingCase{"LeastNegativeOfAStar",
                      {.Nodes = 4, .Edges = "AB-3 AC-7 AD-5", .EdgeWeights = true}, "AB", -3},
        TMatchingCase{"ZeroWeightsStillCount", {.Nodes = 4, .Edges = "AB0 CD0", .EdgeWeights = true},
                      "AB CD", 0},
        TMatchingCase{"HeavierPairOfFour",
                      {.Nodes = 4, .Edges = "AB1 CD1 AC5 BD5", .EdgeWeights = true}, "AC BD", 10},
        TMatchingCase{"LoopsLeftOut", {.Nodes = 3, .Edges = "AA50 AB1 CC50", .EdgeWeights = true}, "AB",
                      1},
        TMatchingCase{"DirectedTakesTheLargerWay",
                      {.Nodes = 2, .Directed = true, .Edges = "AB3 BA8", .EdgeWeights = true}, "AB", 8},
        TMatchingCase{"DirectedOneWay",
                      {.Nodes = 3, .Directed = true, .Edges = "CB-4", .EdgeWeights = true}, "BC", -4},
        // A 5-cycle of heavy edges with a light tail: the blossom must be
        // shrunk and opened again to reach the perfect matching.
        TMatchingCase{"BlossomWithTail",
                      {.Nodes = 6, .Edges = "AB9 BC9 CD9 DE9 EA9 EF1", .EdgeWeights = true}, "AB CD EF", 19}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Matching, WellKnownGraphs) {
  const std::vector<std::pair<std::unique_ptr<TGraph>, int>> cases = [] {
    std::vector<std::pair<std::unique_ptr<TGraph>, int>> list;
    list.emplace_back(MakeCompleteGraph(MaxNodes), 13);
    list.emplace_back(MakeCompleteGraph(25), 12);
    list.emplace_back(MakePetersenGraph(), 5);
    list.emplace_back(MakeCycleGraph(7), 3);
    list.emplace_back(MakeCycleGraph(8), 4);
    list.emplace_back(MakeGridGraph(5, 5), 12);
    list.emplace_back(MakeCompleteBipartiteGraph(5, 21), 5);
    list.emplace_back(MakeStarGraph(9), 1);
    list.emplace_back(MakeMycielskiGraph(*MakeCycleGraph(5)), 5);
    return list;
  }();
  for (const auto& [graph, size] : cases) {
    const TMatching matching = FindMaxMatching(*graph);
    EXPECT_EQ(matching.Edges.size(), static_cast<size_t>(size));
    EXPECT_EQ(matching.Weight, size);
    ExpectMatching(*graph, matching);
  }
}

TEST(Matching, LargestWeightsOfTheCompleteGraph) {
  auto graph = MakeRandomlyWeightedGraph(*MakeCompleteGraph(MaxNodes), 3, 32767, 32767);
  graph->EdgeWeights->At(1, 2) = graph->EdgeWeights->At(2, 1) = -32768;
  const TMatching matching = FindMaxMatching(*graph);
  EXPECT_EQ(matching.Edges.size(), 13u);
  EXPECT_EQ(matching.Weight, 13 * 32767);
}

// The best (edge count, weight) of a matching within `nodes`, by trying the
// lowest node unmatched and with each of its neighbours: every matching.
using TScore = std::pair<int, int>;

TScore BruteBest(const TGraph& graph, TNodeSet nodes, std::vector<TScore>& memo, std::vector<bool>& known) {
  if (nodes == 0) return {0, 0};
  if (known[nodes]) return memo[nodes];
  const int low = std::countr_zero(nodes) + 1;
  const TNodeSet rest = nodes & ~NodeBit(low);
  TScore best = BruteBest(graph, rest, memo, known);
  for (int other = low + 1; other <= graph.NodeCount; ++other) {
    if (!HasNode(rest, other) || !JoinedUnderneath(graph, low, other)) continue;
    const TScore inner = BruteBest(graph, rest & ~NodeBit(other), memo, known);
    best = std::max(best, TScore{inner.first + 1, inner.second + WeightOf(graph, low, other)});
  }
  known[nodes] = true;
  return memo[nodes] = best;
}

TEST(Matching, EqualsTryingEveryMatchingOnRandomGraphs) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      const int n = 2 + static_cast<int>(seed % 13);
      const int edges = static_cast<int>(seed * 11 % (n * (n - 1) / 2 + 1)) * (directed ? 2 : 1);
      auto plain = MakeRandomGraph(n, edges, seed, directed);
      auto weighted = MakeRandomlyWeightedGraph(*plain, seed, seed % 3 == 0 ? -20 : 0, 20);
      for (const TGraph* graph : {plain.get(), weighted.get()}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << (directed ? " directed" : "")
                                        << (graph->EdgeWeights ? " weighted" : ""));
        std::vector<TScore> memo(size_t{1} << n);
        std::vector<bool> known(size_t{1} << n);
        const TMatching matching = FindMaxMatching(*graph);
        const TScore best = BruteBest(*graph, AllNodes(n), memo, known);
        EXPECT_EQ(static_cast<int>(matching.Edges.size()), best.first);
        EXPECT_EQ(matching.Weight, best.second);
        ExpectMatching(*graph, matching);
      }
    }
  }
}

TEST(Matching, NodeCountOutsideTheRecordsRangeReadsNoFurther) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 400;
  EXPECT_EQ(FindMaxMatching(*graph).Edges.size(), 13u);
  graph->NodeCount = -3;
  EXPECT_TRUE(FindMaxMatching(*graph).Edges.empty());
}

}  // namespace
