#include "analysis/bipartite.h"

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

// "ACE/BDF" when bipartite, "odd ABCA" when not.
std::string Summary(const TBipartite& b) {
  if (b.Bipartite) return LettersOfSet(b.Sides[0]) + "/" + LettersOfSet(b.Sides[1]);
  return "odd " + LettersOfWalk(b.OddCycle) + (b.Sides[0] == 0 && b.Sides[1] == 0 ? "" : " with sides");
}

struct TBipartiteCase {
  const char* Name;
  std::function<std::unique_ptr<TGraph>()> Make;
  const char* Expected;
};

class BipartiteCases : public testing::TestWithParam<TBipartiteCase> {};

TEST_P(BipartiteCases, GiveTheSidesOrAShortestOddCycle) {
  EXPECT_EQ(Summary(FindBipartition(*GetParam().Make())), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bipartite, BipartiteCases,
    testing::Values(
        TBipartiteCase{"NoNodes", [] { return Letters({.Nodes = 0}); }, "-/-"},
        TBipartiteCase{"NoAdjacencyBlock", [] { return Letters({.Nodes = 3, .Adjacency = false}); }, "ABC/-"},
        TBipartiteCase{"Path", [] { return MakePathGraph(4); }, "AC/BD"},
        TBipartiteCase{"EvenCycle", [] { return MakeCycleGraph(6); }, "ACE/BDF"},
        TBipartiteCase{"Grid", [] { return MakeGridGraph(3, 3); }, "ACEGI/BDFH"},
        TBipartiteCase{"CompleteBipartite", [] { return MakeCompleteBipartiteGraph(3, 4); }, "ABC/DEFG"},
        // D is placed by A, C by B: each component's lowest node on side 0.
        TBipartiteCase{"ComponentsFromTheirLowestNode", [] { return Letters({.Nodes = 4, .Edges = "CB DA"}); },
                       "AB/CD"},
        TBipartiteCase{"OddCycle", [] { return MakeCycleGraph(5); }, "odd ABCDEA"},
        TBipartiteCase{"Complete", [] { return MakeCompleteGraph(4); }, "odd ABCA"},
        TBipartiteCase{"Petersen", [] { return MakePetersenGraph(); }, "odd ABCDEA"},
        // The long odd cycle through A is passed over for the triangle C-D-E.
        TBipartiteCase{"ShortestNotFirst", [] { return Letters({.Nodes = 7, .Edges = "AB BC CD DE EF FG GA CE"}); },
                       "odd CDEC"},
        TBipartiteCase{"DirectedUnderneath", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC CA"}); },
                       "odd ABCA"},
        TBipartiteCase{"DirectedAgainstTheWay",
                       [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB CB AC"}); }, "odd ABCA"},
        TBipartiteCase{"DirectedBipartite", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB CB"}); },
                       "AC/B"},
        TBipartiteCase{"Loop", [] { return Letters({.Nodes = 2, .Edges = "AB BB"}); }, "odd BB"},
        TBipartiteCase{"LoopBeforeTriangle", [] { return Letters({.Nodes = 4, .Edges = "AB BC CA DD CC"}); },
                       "odd CC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Bipartite, GrotzschShortestOddCycleIsFive) {
  const TBipartite b = FindBipartition(*MakeMycielskiGraph(*MakeCycleGraph(5)));
  EXPECT_FALSE(b.Bipartite);
  EXPECT_EQ(b.OddCycle.size(), 6u);
}

TEST(Bipartite, LargestCompleteBipartite) {
  EXPECT_EQ(Summary(FindBipartition(*MakeCompleteBipartiteGraph(12, 14))), "ABCDEFGHIJKL/MNOPQRSTUVWXYZ");
}

// Simple cycles by their lowest node, through higher ones: the shortest odd
// length, and the lowest node of all cycles of that length.
void OddCycles(const TGraph& g, int start, int at, int length, unsigned used, int& shortest, int& lowest) {
  for (int next = start; next <= g.NodeCount; ++next) {
    if (!Joined(g, at, next)) continue;
    if (next == start) {
      const int closed = length + 1;
      if (closed % 2 == 1 && (closed >= 3 || at == start) && (shortest == 0 || closed < shortest)) {
        shortest = closed;
        lowest = start;
      }
    } else if ((used & (1u << next)) == 0) {
      OddCycles(g, start, next, length + 1, used | (1u << next), shortest, lowest);
    }
  }
}

bool HasProperTwoColouring(const TGraph& g) {
  const int n = g.NodeCount;
  for (unsigned colours = 0; colours < (1u << n); ++colours) {
    bool proper = true;
    for (int i = 1; i <= n && proper; ++i)
      for (int j = 1; j <= n && proper; ++j)
        if (Joined(g, i, j) && ((colours >> (i - 1)) & 1) == ((colours >> (j - 1)) & 1)) proper = false;
    if (proper) return true;
  }
  return false;
}

TEST(Bipartite, EqualsBruteForceOnSmallGraphs) {
  for (uint32_t seed = 1; seed <= 800; ++seed) {
    auto g = MakeSmallGraph(seed, 7, seed % 2 == 0, seed % 5 == 0);
    const TBipartite b = FindBipartition(*g);
    const int n = g->NodeCount;
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Summary(b));
    ASSERT_EQ(b.Bipartite, HasProperTwoColouring(*g));
    if (b.Bipartite) {
      EXPECT_EQ(b.Sides[0] | b.Sides[1], AllNodes(n));
      EXPECT_EQ(b.Sides[0] & b.Sides[1], 0u);
      std::vector<int> lowestJoined(n + 1);
      for (int i = 1; i <= n; ++i) lowestJoined[i] = i;
      for (int round = 0; round < n; ++round)
        for (int i = 1; i <= n; ++i)
          for (int j = 1; j <= n; ++j)
            if (Joined(*g, i, j)) lowestJoined[i] = std::min(lowestJoined[i], lowestJoined[j]);
      for (int i = 1; i <= n; ++i) {
        if (lowestJoined[i] == i) {
          EXPECT_TRUE(HasNode(b.Sides[0], i)) << "component's lowest " << i;
        }
        for (int j = 1; j <= n; ++j) {
          if (Joined(*g, i, j)) {
            EXPECT_NE(HasNode(b.Sides[0], i), HasNode(b.Sides[0], j));
          }
        }
      }
      continue;
    }
    int shortest = 0;
    int lowest = 0;
    for (int start = 1; start <= n; ++start) {
      int length = 0;
      int from = 0;
      OddCycles(*g, start, start, 0, 1u << start, length, from);
      if (length != 0 && (shortest == 0 || length < shortest)) {
        shortest = length;
        lowest = from;
      }
    }
    const TWalk& cycle = b.OddCycle;
    ASSERT_EQ(static_cast<int>(cycle.size()), shortest + 1);
    EXPECT_EQ(cycle.front(), lowest);
    EXPECT_EQ(cycle.back(), cycle.front());
    unsigned seen = 0;
    for (size_t k = 0; k + 1 < cycle.size(); ++k) {
      EXPECT_TRUE(Joined(*g, cycle[k], cycle[k + 1])) << "step " << k;
      EXPECT_EQ(seen & (1u << cycle[k]), 0u) << "node " << cycle[k] << " twice";
      seen |= 1u << cycle[k];
    }
  }
}

TEST(Bipartite, NodeCountOutOfRangeReadsOnlyTheMatrix) {
  auto graph = MakeCompleteBipartiteGraph(12, 14);
  graph->NodeCount = 99;
  EXPECT_EQ(Summary(FindBipartition(*graph)), "ABCDEFGHIJKL/MNOPQRSTUVWXYZ");
  graph->NodeCount = -5;
  EXPECT_EQ(Summary(FindBipartition(*graph)), "-/-");
}

}  // namespace
