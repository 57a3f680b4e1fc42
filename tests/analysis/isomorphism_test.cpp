#include "analysis/isomorphism.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

// The mapping is a permutation of a's nodes onto b's that carries every
// entry of the matrix, loops included, with its weight, and misses none.
void ExpectCarries(const TGraph& a, const TGraph& b, const TIsomorphism& result) {
  ASSERT_EQ(result.Verdict, TCompareVerdict::Same);
  const int n = a.NodeCount;
  std::vector<int> images(result.Mapping.begin() + 1, result.Mapping.begin() + 1 + n);
  std::sort(images.begin(), images.end());
  std::vector<int> nodes(n);
  std::iota(nodes.begin(), nodes.end(), 1);
  ASSERT_EQ(images, nodes);
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      const int mu = result.Mapping[u];
      const int mv = result.Mapping[v];
      ASSERT_EQ(HasGraphEdge(a, u, v), HasGraphEdge(b, mu, mv)) << NodeLetter(u) << NodeLetter(v);
      if (HasGraphEdge(a, u, v)) {
        EXPECT_EQ(WeightOn(a, u, v), WeightOn(b, mu, mv));
      }
    }
  }
}

struct TCompareCase {
  const char* Name;
  TLetterGraph A;
  TLetterGraph B;
  TCompareVerdict Verdict;
  const char* Mapping;  // b's letters of A, B, ... when Same
};

class CompareCases : public testing::TestWithParam<TCompareCase> {};

TEST_P(CompareCases, GiveTheFirstDifferenceOrAMapping) {
  const TCompareCase& c = GetParam();
  auto a = MakeLetterGraph(c.A);
  auto b = MakeLetterGraph(c.B);
  const TIsomorphism result = CompareGraphs(*a, *b);
  EXPECT_EQ(result.Verdict, c.Verdict);
  std::string mapping;
  for (int node = 1; node <= c.A.Nodes && result.Mapping[node] != 0; ++node) {
    mapping += NodeLetter(result.Mapping[node]);
  }
  EXPECT_EQ(mapping, c.Mapping);
  if (c.Verdict == TCompareVerdict::Same) {
    ExpectCarries(*a, *b, result);
  }
}

using enum TCompareVerdict;

INSTANTIATE_TEST_SUITE_P(
    Compare, CompareCases,
    testing::Values(
        TCompareCase{"NoNodes", {.Nodes = 0}, {.Nodes = 0}, Same, ""},
        TCompareCase{"NoAdjacencyIsNoEdges", {.Nodes = 2, .Adjacency = false}, {.Nodes = 2}, Same, "AB"},
        TCompareCase{"Direction", {.Nodes = 2, .Directed = true}, {.Nodes = 2}, Direction, ""},
        TCompareCase{"DirectionBeforeNodeCount", {.Nodes = 2, .Directed = true}, {.Nodes = 3}, Direction, ""},
        TCompareCase{"NodeCount", {.Nodes = 3, .Edges = "AB"}, {.Nodes = 4, .Edges = "AB"}, NodeCount, ""},
        TCompareCase{"EdgeCount", {.Nodes = 3, .Edges = "AB"}, {.Nodes = 3, .Edges = "AB BC"}, EdgeCount, ""},
        TCompareCase{"LoopCountsAsAnEdge", {.Nodes = 2, .Edges = "AA AB"}, {.Nodes = 2, .Edges = "AB"},
                     EdgeCount, ""},
        TCompareCase{"EdgeCountBeforeWeights", {.Nodes = 3, .Edges = "AB5", .EdgeWeights = true},
                     {.Nodes = 3, .Edges = "AB BC"}, EdgeCount, ""},
        TCompareCase{"WeightsDiffer", {.Nodes = 3, .Edges = "AB1 BC2", .EdgeWeights = true},
                     {.Nodes = 3, .Edges = "AB1 BC3", .EdgeWeights = true}, Weights, ""},
        TCompareCase{"WeightsInOnlyOne", {.Nodes = 2, .Edges = "AB1", .EdgeWeights = true},
                     {.Nodes = 2, .Edges = "AB"}, Weights, ""},
        TCompareCase{"WeightsInOnlyOneWithoutEdges", {.Nodes = 2, .EdgeWeights = true}, {.Nodes = 2}, Same,
                     "AB"},
        TCompareCase{"WeightsBeforeStructure", {.Nodes = 4, .Edges = "AB1 BC1 CD1", .EdgeWeights = true},
                     {.Nodes = 4, .Edges = "AB1 AC1 AD2", .EdgeWeights = true}, Weights, ""},
        TCompareCase{"PathAndStar", {.Nodes = 4, .Edges = "AB BC CD"}, {.Nodes = 4, .Edges = "AB AC AD"},
                     Structure, ""},
        TCompareCase{"HexagonAndTwoTriangles", {.Nodes = 6, .Edges = "AB BC CD DE EF FA"},
                     {.Nodes = 6, .Edges = "AB BC CA DE EF FD"}, Structure, ""},
        TCompareCase{"WeightsFollowTheEdges", {.Nodes = 3, .Edges = "AB1 BC2", .EdgeWeights = true},
                     {.Nodes = 3, .Edges = "AB2 BC1", .EdgeWeights = true}, Same, "CBA"},
        TCompareCase{"SameWeightsElsewhere", {.Nodes = 4, .Edges = "AB1 BC2 CD1", .EdgeWeights = true},
                     {.Nodes = 4, .Edges = "AB1 BC1 CD2", .EdgeWeights = true}, Structure, ""},
        TCompareCase{"LoopFollowsItsNode", {.Nodes = 2, .Edges = "AA AB"}, {.Nodes = 2, .Edges = "AB BB"},
                     Same, "BA"},
        TCompareCase{"LoopOnTheWrongNode", {.Nodes = 3, .Edges = "AA AB"}, {.Nodes = 3, .Edges = "AB CC"},
                     Structure, ""},
        TCompareCase{"LoopIsNoEdgeBetweenTwo", {.Nodes = 2, .Edges = "AA"}, {.Nodes = 2, .Edges = "AB"},
                     Structure, ""},
        TCompareCase{"LoopWeights", {.Nodes = 2, .Edges = "AA3 BB4", .EdgeWeights = true},
                     {.Nodes = 2, .Edges = "AA4 BB3", .EdgeWeights = true}, Same, "BA"},
        TCompareCase{"DirectedWayRound", {.Nodes = 2, .Directed = true, .Edges = "AB"},
                     {.Nodes = 2, .Directed = true, .Edges = "BA"}, Same, "BA"},
        TCompareCase{"DirectedInAndOut", {.Nodes = 3, .Directed = true, .Edges = "AB BC"},
                     {.Nodes = 3, .Directed = true, .Edges = "AB CB"}, Structure, ""},
        TCompareCase{"DirectedWeightsEachWay",
                     {.Nodes = 2, .Directed = true, .Edges = "AB1 BA2", .EdgeWeights = true},
                     {.Nodes = 2, .Directed = true, .Edges = "AB2 BA1", .EdgeWeights = true}, Same, "BA"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Compare, UndirectedEdgeWrittenOneWayIsAnEdge) {
  auto a = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  auto b = MakeLetterGraph({.Nodes = 3});
  b->Adjacency->At(1, 3) = 1;
  b->Adjacency->At(2, 3) = 1;
  const TIsomorphism result = CompareGraphs(*a, *b);
  EXPECT_EQ(result.Verdict, TCompareVerdict::Same);
  EXPECT_EQ(result.Mapping[2], 3);
}

// Every permutation of up to 8 nodes: whether one carries a onto b.
bool BruteSame(const TGraph& a, const TGraph& b) {
  std::vector<int> image(a.NodeCount);
  std::iota(image.begin(), image.end(), 1);
  do {
    bool carries = true;
    for (int u = 1; u <= a.NodeCount && carries; ++u) {
      for (int v = 1; v <= a.NodeCount && carries; ++v) {
        const int mu = image[u - 1];
        const int mv = image[v - 1];
        carries = HasGraphEdge(a, u, v) == HasGraphEdge(b, mu, mv) &&
                  (!HasGraphEdge(a, u, v) || WeightOn(a, u, v) == WeightOn(b, mu, mv));
      }
    }
    if (carries) return true;
  } while (std::next_permutation(image.begin(), image.end()));
  return false;
}

TEST(Compare, EqualTryingEveryMappingOnSmallRandomGraphs) {
  int same = 0;
  int structure = 0;
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      const int n = 1 + static_cast<int>(seed % 7);
      const int edges = static_cast<int>(seed % (n * (n - 1) / 2 + 1));
      auto a = MakeRandomGraph(n, edges, seed, directed);
      auto b = MakeRandomGraph(n, edges, seed + 1000, directed);
      if (seed % 3 == 0) {
        a = MakeRandomlyWeightedGraph(*a, seed, 1, 2);
        b = MakeRandomlyWeightedGraph(*b, seed + 7, 1, 2);
      }
      if (seed % 5 == 0) AddGraphEdge(*a, 1, 1, 1);
      if (seed % 5 == 0) AddGraphEdge(*b, n, n, 1);
      SCOPED_TRACE(testing::Message() << "seed " << seed << (directed ? " directed" : ""));
      const TIsomorphism result = CompareGraphs(*a, *b);
      if (result.Verdict != TCompareVerdict::Same && result.Verdict != TCompareVerdict::Structure) continue;
      EXPECT_EQ(result.Verdict == TCompareVerdict::Same, BruteSame(*a, *b));
      if (result.Verdict == TCompareVerdict::Same) {
        ExpectCarries(*a, *b, result);
        ++same;
      } else {
        ++structure;
      }
    }
  }
  EXPECT_GT(same, 100);
  EXPECT_GT(structure, 100);
}

TEST(Compare, RandomGraphsRelabelledAreTheSame) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 120; ++seed) {
      const int n = 1 + static_cast<int>(seed % MaxNodes);
      auto a = MakeRandomGraph(n, static_cast<int>(seed * 17 % (n * n)), seed, directed);
      if (seed % 2 == 0) a = MakeRandomlyWeightedGraph(*a, seed, -3, 3);
      if (seed % 3 == 0) AddGraphEdge(*a, n, n, 2);
      auto b = MakeRelabelledGraph(*a, MakeRandomRelabelling(n, seed));
      SCOPED_TRACE(testing::Message() << "seed " << seed << (directed ? " directed" : ""));
      ExpectCarries(*a, *b, CompareGraphs(*a, *b));
    }
  }
}

// Node (r, c) of a 4 x 4 torus is 4r + c + 1; the rook's graph joins a row
// or a column, the Shrikhande graph the steps (1,0), (0,1) and (1,1) either
// way: both strongly regular with the same parameters (16, 6, 2, 2).
std::unique_ptr<TGraph> MakeTorusGraph(bool shrikhande) {
  auto graph = MakeEdgelessGraph(16, false);
  for (int u = 0; u < 16; ++u) {
    for (int v = u + 1; v < 16; ++v) {
      const int dr = (v / 4 - u / 4 + 4) % 4;
      const int dc = (v % 4 - u % 4 + 4) % 4;
      const bool rook = dr == 0 || dc == 0;
      const bool step = (dr == 0 && dc % 2 == 1) || (dc == 0 && dr % 2 == 1) || (dr == dc && dr % 2 == 1);
      if (shrikhande ? step : rook) AddGraphEdge(*graph, u + 1, v + 1);
    }
  }
  return graph;
}

// Two copies of C5 joined node by node: 3-regular on 10 nodes like Petersen.
std::unique_ptr<TGraph> MakePrismGraph() {
  auto graph = MakeEdgelessGraph(10, false);
  for (int i = 0; i < 5; ++i) {
    AddGraphEdge(*graph, i + 1, (i + 1) % 5 + 1);
    AddGraphEdge(*graph, i + 6, (i + 1) % 5 + 6);
    AddGraphEdge(*graph, i + 1, i + 6);
  }
  return graph;
}

// Two 13-cycles, 2-regular on 26 nodes like the 26-cycle.
std::unique_ptr<TGraph> MakeTwoCycles() {
  auto two = MakeEdgelessGraph(MaxNodes, false);
  for (int i = 0; i < 13; ++i) {
    AddGraphEdge(*two, i + 1, (i + 1) % 13 + 1);
    AddGraphEdge(*two, i + 14, (i + 1) % 13 + 14);
  }
  return two;
}

struct TRegularCase {
  const char* Name;
  std::unique_ptr<TGraph> (*Make)();
  std::unique_ptr<TGraph> (*MakeOther)();  // as regular, not the same
};

class RegularGraphs : public testing::TestWithParam<TRegularCase> {};

TEST_P(RegularGraphs, RelabelledAreTheSameAndOthersAreNot) {
  const TRegularCase& c = GetParam();
  auto graph = c.Make();
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    auto relabelled = MakeRelabelledGraph(*graph, MakeRandomRelabelling(graph->NodeCount, seed));
    ExpectCarries(*graph, *relabelled, CompareGraphs(*graph, *relabelled));
    // Moving an edge of a regular graph changes four degrees.
    auto moved = MakeGraphWithOneEdgeMoved(*relabelled, seed);
    EXPECT_EQ(CompareGraphs(*graph, *moved).Verdict, TCompareVerdict::Structure);
    auto other = MakeRelabelledGraph(*c.MakeOther(), MakeRandomRelabelling(graph->NodeCount, seed));
    const TIsomorphism result = CompareGraphs(*graph, *other);
    EXPECT_EQ(result.Verdict, TCompareVerdict::Structure);
    EXPECT_EQ(result.Mapping, TIsomorphism{}.Mapping);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Compare, RegularGraphs,
    testing::Values(
        TRegularCase{"PetersenAndPrism", [] { return MakePetersenGraph(); }, MakePrismGraph},
        TRegularCase{"ShrikhandeAndRook", [] { return MakeTorusGraph(true); },
                     [] { return MakeTorusGraph(false); }},
        TRegularCase{"CubeAndTwoTetrahedra", [] { return MakeCirculantGraph(8, {1, 3}); },
                     [] { return MakeCirculantGraph(8, {1, 2}); }},
        TRegularCase{"CycleAndTwoCycles", [] { return MakeCycleGraph(MaxNodes); }, MakeTwoCycles},
        TRegularCase{"CirculantsOfTwentySix", [] { return MakeCirculantGraph(MaxNodes, {1, 5}); },
                     [] { return MakeCirculantGraph(MaxNodes, {1, 7}); }},
        TRegularCase{"ComplementsOfCycles", [] { return MakeComplementGraph(*MakeCycleGraph(MaxNodes)); },
                     [] { return MakeComplementGraph(*MakeTwoCycles()); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Compare, CompleteGraphOfTwentySixIsItselfUnderAnyLetters) {
  auto graph = MakeRandomlyWeightedGraph(*MakeCompleteGraph(MaxNodes), 4, 1, 3);
  auto relabelled = MakeRelabelledGraph(*graph, MakeRandomRelabelling(MaxNodes, 9));
  ExpectCarries(*graph, *relabelled, CompareGraphs(*graph, *relabelled));
}

TEST(Compare, NodeCountOutsideTheRecordsRangeReadsNoFurther) {
  auto a = MakeCycleGraph(MaxNodes);
  auto b = MakeCycleGraph(MaxNodes);
  a->NodeCount = 400;
  EXPECT_EQ(CompareGraphs(*a, *b).Verdict, TCompareVerdict::Same);
  a->NodeCount = -3;
  EXPECT_EQ(CompareGraphs(*a, *b).Verdict, TCompareVerdict::NodeCount);
}

}  // namespace
