#include "graph/graph_families.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "test_support/letter_graph.h"

namespace {

bool HasTriangle(const TGraph& graph) {
  const int n = graph.NodeCount;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      for (int c = b + 1; c <= n; ++c)
        if (HasGraphEdge(graph, a, b) && HasGraphEdge(graph, b, c) && HasGraphEdge(graph, a, c)) return true;
  return false;
}

struct TFamilyCase {
  std::string Name;
  std::function<std::unique_ptr<TGraph>()> Make;
  int Nodes;
  int Edges;
  int MinDegree;
  int MaxDegree;
};

class GraphFamiliesTest : public testing::TestWithParam<TFamilyCase> {};

TEST_P(GraphFamiliesTest, HaveTheirNodeAndEdgeCountsAndDegrees) {
  const TFamilyCase& c = GetParam();
  const std::unique_ptr<TGraph> graph = c.Make();
  EXPECT_EQ(graph->NodeCount, c.Nodes);
  EXPECT_EQ(CountGraphEdges(*graph), c.Edges);
  int low = MaxNodes, high = 0;
  for (int i = 1; i <= graph->NodeCount; ++i) {
    EXPECT_FALSE(HasGraphEdge(*graph, i, i)) << "loop at " << i;
    for (int j = 1; j <= graph->NodeCount; ++j) EXPECT_EQ(HasGraphEdge(*graph, i, j), HasGraphEdge(*graph, j, i));
    low = std::min(low, OutDegreeOf(*graph, i));
    high = std::max(high, OutDegreeOf(*graph, i));
  }
  EXPECT_EQ(low, c.MinDegree);
  EXPECT_EQ(high, c.MaxDegree);
}

INSTANTIATE_TEST_SUITE_P(
    Families, GraphFamiliesTest,
    testing::Values(
        TFamilyCase{"Complete26", [] { return MakeCompleteGraph(26); }, 26, 325, 25, 25},
        TFamilyCase{"Cycle7", [] { return MakeCycleGraph(7); }, 7, 7, 2, 2},
        TFamilyCase{"Path4", [] { return MakePathGraph(4); }, 4, 3, 1, 2},
        TFamilyCase{"Star6", [] { return MakeStarGraph(6); }, 6, 5, 1, 5},
        TFamilyCase{"Wheel6", [] { return MakeWheelGraph(6); }, 6, 10, 3, 5},
        TFamilyCase{"Bipartite3x5", [] { return MakeCompleteBipartiteGraph(3, 5); }, 8, 15, 3, 5},
        TFamilyCase{"Grid3x4", [] { return MakeGridGraph(3, 4); }, 12, 17, 2, 4},
        TFamilyCase{"Petersen", [] { return MakePetersenGraph(); }, 10, 15, 3, 3},
        TFamilyCase{"Circulant13", [] { return MakeCirculantGraph(13, {1, 5}); }, 13, 26, 4, 4},
        TFamilyCase{"ComplementOfCycle8",
                    [] { return MakeComplementGraph(*MakeCycleGraph(8)); }, 8, 20, 5, 5},
        TFamilyCase{"Grotzsch", [] { return MakeMycielskiGraph(*MakeCycleGraph(5)); }, 11, 20, 3, 5}),
    [](const testing::TestParamInfo<TFamilyCase>& param) { return param.param.Name; });

TEST(GraphFamiliesTest, MycielskiAddsNoTriangle) {
  EXPECT_FALSE(HasTriangle(*MakeMycielskiGraph(*MakeCycleGraph(5))));
  EXPECT_FALSE(HasTriangle(*MakeMycielskiGraph(*MakeMycielskiGraph(*MakeCycleGraph(2)))));
}

TEST(GraphFamiliesTest, RandomGraphsRepeatForTheirSeedAndDifferOtherwise) {
  const auto edges = [](const TGraph& graph) { return graph.Adjacency->Entries; };
  EXPECT_EQ(edges(*MakeRandomGraph(20, 60, 42)), edges(*MakeRandomGraph(20, 60, 42)));
  EXPECT_NE(edges(*MakeRandomGraph(20, 60, 42)), edges(*MakeRandomGraph(20, 60, 43)));
  EXPECT_EQ(CountGraphEdges(*MakeRandomGraph(12, 30, 7)), 30);
  EXPECT_EQ(CountGraphEdges(*MakeRandomGraph(5, 99, 1)), 10);
  EXPECT_EQ(CountGraphEdges(*MakeRandomGraph(5, 99, 1, true)), 20);
}

TEST(GraphFamiliesTest, RandomWeightsKeepTheEdgesAndStayInTheirRange) {
  for (bool directed : {false, true}) {
    auto graph = MakeRandomGraph(12, 40, 5, directed);
    auto weighted = MakeRandomlyWeightedGraph(*graph, 10, -3, 4);
    ASSERT_TRUE(weighted->EdgeWeights);
    EXPECT_EQ(weighted->Directed, graph->Directed);
    EXPECT_EQ(weighted->Adjacency->Entries, graph->Adjacency->Entries);
    std::set<int> seen;
    for (int i = 1; i <= 12; ++i) {
      for (int j = 1; j <= 12; ++j) {
        const int weight = weighted->EdgeWeights->At(i, j);
        if (!HasGraphEdge(*graph, i, j)) {
          EXPECT_EQ(weight, 0);
          continue;
        }
        EXPECT_GE(weight, -3);
        EXPECT_LE(weight, 4);
        seen.insert(weight);
        if (!directed) {
          EXPECT_EQ(weight, weighted->EdgeWeights->At(j, i));
        }
      }
    }
    EXPECT_EQ(seen.size(), 8u);
    auto again = MakeRandomlyWeightedGraph(*graph, 10, -3, 4);
    EXPECT_EQ(weighted->EdgeWeights->Entries, again->EdgeWeights->Entries);
  }
}

TEST(GraphFamiliesTest, RelabellingCarriesEveryEntryToTheNewLetters) {
  const TRelabelling image = MakeRandomRelabelling(10, 3);
  std::set<int> images(image.begin() + 1, image.begin() + 11);
  EXPECT_EQ(images, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(image[0], 0);
  EXPECT_EQ(image[11], 0);
  EXPECT_NE(image, MakeRandomRelabelling(10, 4));
  auto graph = MakeRandomlyWeightedGraph(*MakeRandomGraph(10, 30, 2, true), 2, 1, 50);
  graph->Adjacency->At(4, 4) = 1;
  auto relabelled = MakeRelabelledGraph(*graph, image);
  EXPECT_EQ(relabelled->Directed, 1);
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(HasGraphEdge(*graph, i, j), HasGraphEdge(*relabelled, image[i], image[j]));
      EXPECT_EQ(graph->EdgeWeights->At(i, j), relabelled->EdgeWeights->At(image[i], image[j]));
    }
  }
}

TEST(GraphFamiliesTest, MovingAnEdgeKeepsTheCountAndTheWeights) {
  for (bool directed : {false, true}) {
    auto graph = MakeRandomlyWeightedGraph(*MakeRandomGraph(8, 12, 6, directed), 6, 1, 9);
    auto moved = MakeGraphWithOneEdgeMoved(*graph, 6);
    EXPECT_EQ(CountGraphEdges(*moved), CountGraphEdges(*graph));
    std::multiset<int> before;
    std::multiset<int> after;
    int changed = 0;
    for (int i = 1; i <= 8; ++i) {
      for (int j = 1; j <= 8; ++j) {
        if (HasGraphEdge(*graph, i, j)) before.insert(graph->EdgeWeights->At(i, j));
        if (HasGraphEdge(*moved, i, j)) after.insert(moved->EdgeWeights->At(i, j));
        changed += HasGraphEdge(*graph, i, j) != HasGraphEdge(*moved, i, j);
        if (!directed) {
          EXPECT_EQ(HasGraphEdge(*moved, i, j), HasGraphEdge(*moved, j, i));
        }
      }
    }
    EXPECT_EQ(before, after);
    EXPECT_EQ(changed, directed ? 2 : 4);
  }
  auto complete = MakeCompleteGraph(5);
  EXPECT_EQ(MakeGraphWithOneEdgeMoved(*complete, 1)->Adjacency->Entries, complete->Adjacency->Entries);
}

}  // namespace
