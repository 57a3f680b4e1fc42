#include "analysis/coloring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

// Proper on the graph underneath (loops passed over), colours 1..count all
// used, each class numbered by its lowest node.
testing::AssertionResult IsProperAndNumbered(const TGraph& g, const TColoring& c) {
  const int n = g.NodeCount;
  int highest = 0;
  for (int i = 1; i <= n; ++i) {
    if (c.ColorOf[i] < 1 || c.ColorOf[i] > highest + 1) {
      return testing::AssertionFailure() << "node " << i << " has colour " << c.ColorOf[i] << " after " << highest;
    }
    highest = std::max(highest, c.ColorOf[i]);
    for (int j = 1; j < i; ++j) {
      if (Joined(g, i, j) && c.ColorOf[i] == c.ColorOf[j]) {
        return testing::AssertionFailure() << "nodes " << j << " and " << i << " share colour " << c.ColorOf[i];
      }
    }
  }
  if (highest != c.ChromaticNumber) {
    return testing::AssertionFailure() << highest << " colours used for " << c.ChromaticNumber;
  }
  return testing::AssertionSuccess();
}

std::string Colours(const TColoring& c, int nodes) {
  std::string text;
  for (int i = 1; i <= nodes; ++i) {
    if (i > 1) text += ' ';
    text += std::to_string(c.ColorOf[i]);
  }
  return text;
}

struct TColoringCase {
  const char* Name;
  std::function<std::unique_ptr<TGraph>()> Make;
  int Chromatic;
  const char* Colours;  // nullptr where several colourings are right
};

class ColoringCases : public testing::TestWithParam<TColoringCase> {};

TEST_P(ColoringCases, UseTheFewestColours) {
  auto graph = GetParam().Make();
  const TColoring coloring = FindColoring(*graph);
  EXPECT_EQ(coloring.ChromaticNumber, GetParam().Chromatic);
  EXPECT_TRUE(IsProperAndNumbered(*graph, coloring));
  if (GetParam().Colours) {
    EXPECT_EQ(Colours(coloring, graph->NodeCount), GetParam().Colours);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Coloring, ColoringCases,
    testing::Values(
        TColoringCase{"NoNodes", [] { return Letters({.Nodes = 0}); }, 0, ""},
        TColoringCase{"NoAdjacencyBlock", [] { return Letters({.Nodes = 3, .Adjacency = false}); }, 1, "1 1 1"},
        TColoringCase{"OneNode", [] { return Letters({.Nodes = 1}); }, 1, "1"},
        TColoringCase{"Path", [] { return MakePathGraph(4); }, 2, "1 2 1 2"},
        TColoringCase{"Star", [] { return MakeStarGraph(5); }, 2, "1 2 2 2 2"},
        TColoringCase{"EvenCycle", [] { return MakeCycleGraph(6); }, 2, "1 2 1 2 1 2"},
        TColoringCase{"OddCycle", [] { return MakeCycleGraph(7); }, 3, nullptr},
        TColoringCase{"Complete", [] { return MakeCompleteGraph(6); }, 6, "1 2 3 4 5 6"},
        TColoringCase{"CompleteBipartite", [] { return MakeCompleteBipartiteGraph(3, 4); }, 2, "1 1 1 2 2 2 2"},
        TColoringCase{"Grid", [] { return MakeGridGraph(4, 5); }, 2, nullptr},
        TColoringCase{"OddWheel", [] { return MakeWheelGraph(6); }, 4, nullptr},
        TColoringCase{"EvenWheel", [] { return MakeWheelGraph(7); }, 3, "1 2 3 2 3 2 3"},
        TColoringCase{"Petersen", [] { return MakePetersenGraph(); }, 3, nullptr},
        TColoringCase{"Grotzsch", [] { return MakeMycielskiGraph(*MakeCycleGraph(5)); }, 4, nullptr},
        TColoringCase{"MycielskiOfGrotzsch",
                      [] { return MakeMycielskiGraph(*MakeMycielskiGraph(*MakeCycleGraph(5))); }, 5, nullptr},
        // Cliques of 12 at most, yet no colour holds more than 2 of the 25 nodes.
        TColoringCase{"ComplementOfOddCycle", [] { return MakeComplementGraph(*MakeCycleGraph(25)); }, 13, nullptr},
        TColoringCase{"ComplementOfEvenCycle", [] { return MakeComplementGraph(*MakeCycleGraph(26)); }, 13, nullptr},
        TColoringCase{"LargestComplete", [] { return MakeCompleteGraph(MaxNodes); }, 26, nullptr},
        TColoringCase{"DirectedUnderneath",
                      [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC CA"}); }, 3, "1 2 3"},
        TColoringCase{"LoopPassedOver", [] { return Letters({.Nodes = 2, .Edges = "AA AB"}); }, 2, "1 2"},
        TColoringCase{"LoopAlone", [] { return Letters({.Nodes = 2, .Edges = "BB"}); }, 1, "1 1"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Whether the nodes from `node` on take at most `colours` colours beside
// those already given, by trying every colour for each node.
bool BruteColour(const TGraph& g, std::vector<int>& colour, int node, int colours) {
  if (node > g.NodeCount) return true;
  for (int c = 1; c <= colours; ++c) {
    bool free = true;
    for (int other = 1; other < node && free; ++other) free = !(Joined(g, node, other) && colour[other] == c);
    if (!free) continue;
    colour[node] = c;
    if (BruteColour(g, colour, node + 1, colours)) return true;
  }
  return false;
}

TEST(Coloring, EqualsBruteForceOnSmallGraphs) {
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    auto g = MakeSmallGraph(seed, 8, seed % 2 == 0, seed % 3 == 0);
    std::vector<int> colour(g->NodeCount + 1, 0);
    int chromatic = 0;
    while (!BruteColour(*g, colour, 1, chromatic)) ++chromatic;
    const TColoring coloring = FindColoring(*g);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(coloring.ChromaticNumber, chromatic);
    EXPECT_TRUE(IsProperAndNumbered(*g, coloring));
  }
}

TEST(Coloring, NodeCountOutOfRangeReadsOnlyTheMatrix) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 99;
  EXPECT_EQ(FindColoring(*graph).ChromaticNumber, 26);
  graph->NodeCount = -1;
  EXPECT_EQ(FindColoring(*graph).ChromaticNumber, 0);
}

}  // namespace
