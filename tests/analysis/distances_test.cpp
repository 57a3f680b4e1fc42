#include "analysis/distances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

std::string Number(int value) { return value == NoDistance ? "inf" : std::to_string(value); }

// "ecc 1 2 2, radius 1, diameter 2, center A, periphery BC, girth 3".
std::string Summary(const TDistances& d, int nodes) {
  std::string text = "ecc";
  for (int node = 1; node <= nodes; ++node) {
    text += ' ';
    text += Number(d.Eccentricity[node]);
  }
  for (const auto& [name, value] : {std::pair{", radius ", Number(d.Radius)},
                                    std::pair{", diameter ", Number(d.Diameter)},
                                    std::pair{", center ", LettersOfSet(d.Center)},
                                    std::pair{", periphery ", LettersOfSet(d.Periphery)},
                                    std::pair{", girth ", d.Girth == NoDistance ? "none" : Number(d.Girth)}}) {
    text += name;
    text += value;
  }
  return text;
}

struct TDistanceCase {
  const char* Name;
  std::function<std::unique_ptr<TGraph>()> Make;
  const char* Expected;
};

class DistanceCases : public testing::TestWithParam<TDistanceCase> {};

TEST_P(DistanceCases, GiveTheKnownValues) {
  auto graph = GetParam().Make();
  EXPECT_EQ(Summary(FindDistances(*graph), graph->NodeCount), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, DistanceCases,
    testing::Values(
        TDistanceCase{"NoNodes", [] { return Letters({.Nodes = 0}); },
                      "ecc, radius inf, diameter inf, center -, periphery -, girth none"},
        TDistanceCase{"OneNode", [] { return Letters({.Nodes = 1}); },
                      "ecc 0, radius 0, diameter 0, center A, periphery A, girth none"},
        TDistanceCase{"NoAdjacencyBlock", [] { return Letters({.Nodes = 3, .Adjacency = false}); },
                      "ecc inf inf inf, radius inf, diameter inf, center ABC, periphery ABC, girth none"},
        TDistanceCase{"TwoPieces", [] { return Letters({.Nodes = 4, .Edges = "AB CD"}); },
                      "ecc inf inf inf inf, radius inf, diameter inf, center ABCD, periphery ABCD, girth none"},
        TDistanceCase{"Path", [] { return MakePathGraph(4); },
                      "ecc 3 2 2 3, radius 2, diameter 3, center BC, periphery AD, girth none"},
        TDistanceCase{"Star", [] { return MakeStarGraph(5); },
                      "ecc 1 2 2 2 2, radius 1, diameter 2, center A, periphery BCDE, girth none"},
        TDistanceCase{"Complete", [] { return MakeCompleteGraph(5); },
                      "ecc 1 1 1 1 1, radius 1, diameter 1, center ABCDE, periphery ABCDE, girth 3"},
        TDistanceCase{"OddCycle", [] { return MakeCycleGraph(7); },
                      "ecc 3 3 3 3 3 3 3, radius 3, diameter 3, center ABCDEFG, periphery ABCDEFG, girth 7"},
        TDistanceCase{"EvenCycle", [] { return MakeCycleGraph(6); },
                      "ecc 3 3 3 3 3 3, radius 3, diameter 3, center ABCDEF, periphery ABCDEF, girth 6"},
        TDistanceCase{"Petersen", [] { return MakePetersenGraph(); },
                      "ecc 2 2 2 2 2 2 2 2 2 2, radius 2, diameter 2, center ABCDEFGHIJ, periphery ABCDEFGHIJ, "
                      "girth 5"},
        TDistanceCase{"Grid", [] { return MakeGridGraph(3, 3); },
                      "ecc 4 3 4 3 2 3 4 3 4, radius 2, diameter 4, center E, periphery ACGI, girth 4"},
        TDistanceCase{"CompleteBipartite", [] { return MakeCompleteBipartiteGraph(2, 3); },
                      "ecc 2 2 2 2 2, radius 2, diameter 2, center ABCDE, periphery ABCDE, girth 4"},
        TDistanceCase{"Wheel", [] { return MakeWheelGraph(6); },
                      "ecc 1 2 2 2 2 2, radius 1, diameter 2, center A, periphery BCDEF, girth 3"},
        // A directed chain: only its first node reaches the others.
        TDistanceCase{"DirectedChain", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC"}); },
                      "ecc 2 inf inf, radius 2, diameter inf, center A, periphery BC, girth none"},
        TDistanceCase{"DirectedTriangle",
                      [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC CA"}); },
                      "ecc 2 2 2, radius 2, diameter 2, center ABC, periphery ABC, girth 3"},
        TDistanceCase{"DirectedBackAndForth",
                      [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BA BC CA"}); },
                      "ecc 2 1 2, radius 1, diameter 2, center B, periphery AC, girth 2"},
        // Three edges one way round a triangle of the graph underneath: no directed cycle.
        TDistanceCase{"DirectedTriangleNotACycle",
                      [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC AC"}); },
                      "ecc 1 inf inf, radius 1, diameter inf, center A, periphery BC, girth none"},
        TDistanceCase{"UndirectedLoop", [] { return Letters({.Nodes = 2, .Edges = "AA AB"}); },
                      "ecc 1 1, radius 1, diameter 1, center AB, periphery AB, girth 1"},
        TDistanceCase{"DirectedLoop", [] { return Letters({.Nodes = 2, .Directed = true, .Edges = "AB BB"}); },
                      "ecc 1 inf, radius 1, diameter inf, center A, periphery B, girth 1"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Distances, NodeCountOutOfRangeReadsOnlyTheMatrix) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 40;
  TDistances d = FindDistances(*graph);
  EXPECT_EQ(d.Diameter, 1);
  EXPECT_EQ(d.Center, AllNodes(MaxNodes));
  graph->NodeCount = -3;
  d = FindDistances(*graph);
  EXPECT_EQ(d.Center, 0u);
  EXPECT_EQ(d.Radius, NoDistance);
}

TEST(Distances, TwentySixNodeCycleAndPath) {
  EXPECT_EQ(FindDistances(*MakeCycleGraph(MaxNodes)).Girth, 26);
  const TDistances path = FindDistances(*MakePathGraph(MaxNodes));
  EXPECT_EQ(path.Diameter, 25);
  EXPECT_EQ(path.Radius, 13);
  EXPECT_EQ(LettersOfSet(path.Center), "MN");
}

// Distances by repeated relaxation and the girth by every simple cycle.
struct TBruteDistances {
  std::vector<std::vector<int>> Distance;
  int Girth = NoDistance;
};

int BruteCycle(const TGraph& g, int start, int at, int length, unsigned used) {
  int shortest = NoDistance;
  const int least = g.Directed ? 2 : 3;
  for (int next = start; next <= g.NodeCount; ++next) {
    if (!HasEdge(g, at, next)) continue;
    int found = NoDistance;
    if (next == start) {
      if (length + 1 >= least) found = length + 1;
    } else if ((used & (1u << next)) == 0) {
      found = BruteCycle(g, start, next, length + 1, used | (1u << next));
    }
    if (found != NoDistance && (shortest == NoDistance || found < shortest)) shortest = found;
  }
  return shortest;
}

TBruteDistances BruteForce(const TGraph& g) {
  const int n = g.NodeCount;
  const int far = 1000;
  TBruteDistances brute;
  brute.Distance.assign(n + 1, std::vector<int>(n + 1, far));
  for (int i = 1; i <= n; ++i) {
    brute.Distance[i][i] = 0;
    for (int j = 1; j <= n; ++j) {
      if (i != j && HasEdge(g, i, j)) brute.Distance[i][j] = 1;
    }
  }
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        brute.Distance[i][j] = std::min(brute.Distance[i][j], brute.Distance[i][k] + brute.Distance[k][j]);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (brute.Distance[i][j] == far) brute.Distance[i][j] = NoDistance;
  for (int start = 1; start <= n; ++start) {
    if (HasEdge(g, start, start)) brute.Girth = 1;
    const int cycle = BruteCycle(g, start, start, 0, 1u << start);
    if (cycle != NoDistance && (brute.Girth == NoDistance || cycle < brute.Girth)) brute.Girth = cycle;
  }
  return brute;
}

TEST(Distances, EqualBruteForceOnSmallGraphs) {
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    auto g = MakeSmallGraph(seed, 7, seed % 2 == 0, seed % 3 == 0);
    const TBruteDistances brute = BruteForce(*g);
    const TDistances d = FindDistances(*g);
    const int n = g->NodeCount;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<int> eccentricity(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        const int dij = brute.Distance[i][j];
        if (dij == NoDistance || eccentricity[i] == NoDistance) {
          eccentricity[i] = NoDistance;
        } else {
          eccentricity[i] = std::max(eccentricity[i], dij);
        }
      }
      EXPECT_EQ(d.Eccentricity[i], eccentricity[i]) << "node " << i;
    }
    std::vector<int> finite;
    for (int i = 1; i <= n; ++i)
      if (eccentricity[i] != NoDistance) finite.push_back(eccentricity[i]);
    const int radius = finite.empty() ? NoDistance : *std::min_element(finite.begin(), finite.end());
    const int diameter = finite.size() < static_cast<size_t>(n) || n == 0
                             ? NoDistance
                             : *std::max_element(finite.begin(), finite.end());
    EXPECT_EQ(d.Radius, radius);
    EXPECT_EQ(d.Diameter, diameter);
    TNodeSet center = 0;
    TNodeSet periphery = 0;
    for (int i = 1; i <= n; ++i) {
      if (eccentricity[i] == radius) center |= NodeBit(i);
      if (eccentricity[i] == diameter) periphery |= NodeBit(i);
    }
    EXPECT_EQ(LettersOfSet(d.Center), LettersOfSet(center));
    EXPECT_EQ(LettersOfSet(d.Periphery), LettersOfSet(periphery));
    EXPECT_EQ(d.Girth, brute.Girth);
  }
}

}  // namespace
