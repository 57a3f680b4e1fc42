#include "generate/graph_generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "analysis/bipartite.h"
#include "analysis/components.h"
#include "analysis/distances.h"
#include "graph/graph_families.h"
#include "graph/graph_file.h"
#include "test_support/letter_graph.h"
#include "test_support/test_names.h"

namespace {

// A case named by what it prints and its place, since two may print alike.
struct TNumberedName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return WordsName(testing::PrintToString(info.param)) + "_" + std::to_string(info.index);
  }
};

std::unique_ptr<TGraph> Generate(const std::string& description, bool directed = false,
                                 const std::string& weights = "") {
  TGenerateRequest request;
  const std::string problem = ReadGenerateRequest(description, weights, directed, request);
  EXPECT_EQ(problem, "") << description;
  if (!problem.empty()) return CreateGraph();
  std::unique_ptr<TGraph> graph = GenerateGraph(request);
  EXPECT_NE(graph, nullptr);
  return graph ? std::move(graph) : CreateGraph();
}

int InDegree(const TGraph& graph, int node) {
  int degree = 0;
  for (int i = 1; i <= graph.NodeCount; ++i) degree += HasGraphEdge(graph, i, node);
  return degree;
}

struct TCountCase {
  const char* Description;
  bool Directed;
  int Nodes;
  int Edges;
};

void PrintTo(const TCountCase& c, std::ostream* os) {
  *os << c.Description << (c.Directed ? " directed" : "");
}

class GeneratedCounts : public testing::TestWithParam<TCountCase> {};

TEST_P(GeneratedCounts, HaveTheirNodesAndEdges) {
  const TCountCase& c = GetParam();
  const std::unique_ptr<TGraph> graph = Generate(c.Description, c.Directed);
  EXPECT_EQ(graph->NodeCount, c.Nodes);
  EXPECT_EQ(graph->Directed, c.Directed ? 1 : 0);
  EXPECT_EQ(CountGraphEdges(*graph), c.Edges);
  EXPECT_EQ(graph->EdgeWeights, nullptr);
  for (int node = 1; node <= graph->NodeCount; ++node)
    EXPECT_FALSE(HasGraphEdge(*graph, node, node));
}

INSTANTIATE_TEST_SUITE_P(
    Families, GeneratedCounts,
    testing::Values(
        TCountCase{"complete:5", false, 5, 10}, TCountCase{"complete:26", false, 26, 325},
        TCountCase{"complete:1", false, 1, 0}, TCountCase{"cycle:3", false, 3, 3},
        TCountCase{"cycle:7", false, 7, 7}, TCountCase{"path:1", false, 1, 0},
        TCountCase{"path:8", false, 8, 7}, TCountCase{"star:2", false, 2, 1},
        TCountCase{"star:6", false, 6, 5}, TCountCase{"wheel:4", false, 4, 6},
        TCountCase{"wheel:7", false, 7, 12}, TCountCase{"bipartite:3,4", false, 7, 12},
        TCountCase{"bipartite:1,25", false, 26, 25}, TCountCase{"grid:3,4", false, 12, 17},
        TCountCase{"grid:1,1", false, 1, 0}, TCountCase{"petersen", false, 10, 15},
        TCountCase{"tree:1", false, 1, 0}, TCountCase{"tree:2", false, 2, 1},
        TCountCase{"tree:12,4", false, 12, 11}, TCountCase{"random:10,15,7", false, 10, 15},
        TCountCase{"random:26,325", false, 26, 325}, TCountCase{"random:4,0", false, 4, 0},
        TCountCase{"complete:4", true, 4, 6}, TCountCase{"cycle:5", true, 5, 5},
        TCountCase{"tree:8,3", true, 8, 7}, TCountCase{"random:5,20", true, 5, 20},
        TCountCase{"random:26,650,9", true, 26, 650}),
    TNumberedName());

TEST(GeneratedProperties, PetersenIsThreeRegularWithGirthFive) {
  const std::unique_ptr<TGraph> graph = Generate("petersen");
  for (int node = 1; node <= 10; ++node) EXPECT_EQ(OutDegreeOf(*graph, node), 3) << node;
  const TDistances distances = FindDistances(*graph);
  EXPECT_EQ(distances.Girth, 5);
}

TEST(GeneratedProperties, GridIsBipartiteWithItsCheckerboardSides) {
  const std::unique_ptr<TGraph> graph = Generate("grid:4,5");
  const TBipartite bipartite = FindBipartition(*graph);
  ASSERT_TRUE(bipartite.Bipartite);
  // Node (r, c) is r * 5 + c + 1; A = (0, 0) is on side 0 with (0, 2) and (1, 1).
  EXPECT_TRUE(HasNode(bipartite.Sides[0], 1));
  EXPECT_TRUE(HasNode(bipartite.Sides[0], 3));
  EXPECT_TRUE(HasNode(bipartite.Sides[0], 7));
  EXPECT_TRUE(HasNode(bipartite.Sides[1], 2));
  EXPECT_TRUE(HasNode(bipartite.Sides[1], 6));
}

TEST(GeneratedProperties, WheelHubMeetsEveryRimNodeAndTheRimIsACycle) {
  for (int n : {4, 9, 26}) {
    const std::unique_ptr<TGraph> graph = Generate("wheel:" + std::to_string(n));
    EXPECT_EQ(OutDegreeOf(*graph, 1), n - 1) << n;
    for (int node = 2; node <= n; ++node)
      EXPECT_EQ(OutDegreeOf(*graph, node), 3) << n << " " << node;
  }
}

TEST(GeneratedProperties, StarCentreMeetsEveryLeaf) {
  const std::unique_ptr<TGraph> graph = Generate("star:12");
  EXPECT_EQ(OutDegreeOf(*graph, 1), 11);
  for (int node = 2; node <= 12; ++node) EXPECT_EQ(OutDegreeOf(*graph, node), 1) << node;
}

TEST(GeneratedProperties, CompleteBipartiteJoinsExactlyTheTwoSides) {
  const std::unique_ptr<TGraph> graph = Generate("bipartite:3,4");
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j)
      EXPECT_EQ(HasGraphEdge(*graph, i, j), (i <= 3) != (j <= 3)) << i << j;
  }
}

TEST(GeneratedProperties, TreesAreConnectedWithOneEdgeFewerThanNodes) {
  for (int n : {1, 2, 3, 7, 13, 26}) {
    for (uint32_t seed = 0; seed < 25; ++seed) {
      const std::unique_ptr<TGraph> graph =
          Generate("tree:" + std::to_string(n) + "," + std::to_string(seed));
      EXPECT_EQ(CountGraphEdges(*graph), n - 1) << n << " " << seed;
      FindComponents(*graph);
      EXPECT_EQ(graph->ComponentCount, 1) << n << " " << seed;
    }
  }
}

TEST(GeneratedProperties, DirectedTreePointsFromAOutwards) {
  for (uint32_t seed = 0; seed < 10; ++seed) {
    const std::unique_ptr<TGraph> graph = Generate("tree:15," + std::to_string(seed), true);
    EXPECT_EQ(InDegree(*graph, 1), 0) << seed;
    for (int node = 2; node <= 15; ++node)
      EXPECT_EQ(InDegree(*graph, node), 1) << seed << " " << node;
  }
}

TEST(GeneratedProperties, DirectedFamiliesPointFromTheLowerLetter) {
  for (const char* description : {"complete:6", "cycle:6", "wheel:6", "grid:2,3", "petersen"}) {
    const std::unique_ptr<TGraph> graph = Generate(description, true);
    const std::unique_ptr<TGraph> undirected = Generate(description);
    for (int i = 1; i <= graph->NodeCount; ++i) {
      for (int j = 1; j <= graph->NodeCount; ++j) {
        EXPECT_EQ(HasGraphEdge(*graph, i, j), i < j && HasGraphEdge(*undirected, i, j))
            << description << " " << i << " " << j;
      }
    }
  }
}

TEST(GeneratedWeights, LieInTheRangeAndAreTheSameBothWays) {
  struct TRange {
    const char* Text;
    int Lowest;
    int Highest;
  };
  for (const TRange& range : {TRange{"1..9", 1, 9}, TRange{"-9999..9999", -9999, 9999},
                              TRange{"-5..-2", -5, -2}, TRange{"7..7", 7, 7}}) {
    const std::unique_ptr<TGraph> graph = Generate("complete:8", false, range.Text);
    ASSERT_NE(graph->EdgeWeights, nullptr) << range.Text;
    for (int i = 1; i <= 8; ++i) {
      for (int j = i + 1; j <= 8; ++j) {
        const int weight = graph->EdgeWeights->At(i, j);
        EXPECT_GE(weight, range.Lowest) << range.Text;
        EXPECT_LE(weight, range.Highest) << range.Text;
        EXPECT_EQ(graph->EdgeWeights->At(j, i), weight) << range.Text;
      }
    }
  }
}

TEST(GeneratedWeights, TwoEndsOfARangeAreBothDrawn) {
  const std::unique_ptr<TGraph> graph = Generate("complete:10", false, "-1..1,3");
  bool seen[3] = {};
  for (int i = 1; i <= 10; ++i) {
    for (int j = i + 1; j <= 10; ++j) seen[graph->EdgeWeights->At(i, j) + 1] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

std::string FileBytes(const std::string& description, bool directed = false,
                      const std::string& weights = "") {
  return EncodeGraphFile(*Generate(description, directed, weights));
}

TEST(GeneratedSeeds, TheSameSeedGivesTheSameFileAndAnotherADifferentOne) {
  struct TSeedCase {
    const char* Description;
    const char* Other;
    bool Directed;
    const char* Weights;
    const char* OtherWeights;
  };
  const TSeedCase cases[] = {
      {"random:12,20,1", "random:12,20,2", false, "", ""},
      {"random:12,20,5", "random:12,20,6", true, "", ""},
      {"tree:15,1", "tree:15,2", false, "", ""},
      {"tree:15,8", "tree:15,9", true, "", ""},
      {"path:10", "path:10", false, "1..99,5", "1..99,6"},
      {"random:9,12,3", "random:9,12,3", false, "-50..50,1", "-50..50,2"},
  };
  for (const TSeedCase& c : cases) {
    const std::string bytes = FileBytes(c.Description, c.Directed, c.Weights);
    EXPECT_EQ(FileBytes(c.Description, c.Directed, c.Weights), bytes) << c.Description;
    EXPECT_NE(FileBytes(c.Other, c.Directed, c.OtherWeights), bytes) << c.Other << c.OtherWeights;
  }
}

TEST(GeneratedSeeds, AnOmittedSeedIsSeedOne) {
  EXPECT_EQ(FileBytes("random:12,20"), FileBytes("random:12,20,1"));
  EXPECT_EQ(FileBytes("tree:20"), FileBytes("tree:20,1"));
  EXPECT_EQ(FileBytes("cycle:6", false, "1..50"), FileBytes("cycle:6", false, "1..50,1"));
}

struct TRefusalCase {
  const char* Description;
  const char* Weights;
  bool Directed;
  const char* Reason;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) {
  *os << "'" << c.Description << "' '" << c.Weights << "'";
}

class GenerateRefusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(GenerateRefusals, NameTheReason) {
  const TRefusalCase& c = GetParam();
  TGenerateRequest request;
  EXPECT_EQ(ReadGenerateRequest(c.Description, c.Weights, c.Directed, request), c.Reason);
}

constexpr const char* Families =
    " (complete, cycle, path, star, wheel, bipartite, grid, petersen, tree, random)";

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateRefusals,
    testing::Values(
        TRefusalCase{"complete", "", false, "write it as complete:N"},
        TRefusalCase{"complete:3,4", "", false, "write it as complete:N"},
        TRefusalCase{"petersen:10", "", false, "write it as petersen"},
        TRefusalCase{"bipartite:3", "", false, "write it as bipartite:A,B"},
        TRefusalCase{"random:5", "", false, "write it as random:N,M[,SEED]"},
        TRefusalCase{"tree:5,1,2", "", false, "write it as tree:N[,SEED]"},
        TRefusalCase{"complete:27", "", false, "it has 27 nodes, and a graph holds at most 26"},
        TRefusalCase{"grid:6,5", "", false, "it has 30 nodes, and a graph holds at most 26"},
        TRefusalCase{"bipartite:20,7", "", false, "it has 27 nodes, and a graph holds at most 26"},
        TRefusalCase{"complete:10000", "", false, "10000 is too large a count"},
        TRefusalCase{"grid:9999,9999", "", false,
                     "it has 99980001 nodes, and a graph holds at most 26"},
        TRefusalCase{"complete:0", "", false, "complete needs at least 1 node"},
        TRefusalCase{"cycle:2", "", false, "cycle needs at least 3 nodes"},
        TRefusalCase{"wheel:3", "", false, "wheel needs at least 4 nodes"},
        TRefusalCase{"star:1", "", false, "star needs at least 2 nodes"},
        TRefusalCase{"tree:0,5", "", false, "tree needs at least 1 node"},
        TRefusalCase{"grid:0,4", "", false, "grid:R,C needs a row and a column"},
        TRefusalCase{"bipartite:0,5", "", false, "bipartite:A,B needs a node on each side"},
        TRefusalCase{"random:5,11", "", false, "it asks for 11 edges, and 5 nodes hold at most 10"},
        TRefusalCase{"random:5,21", "", true, "it asks for 21 arcs, and 5 nodes hold at most 20"},
        TRefusalCase{"random:1,1", "", false, "it asks for 1 edge, and 1 node holds at most 0"},
        TRefusalCase{"path:-3", "", false, "'-3' is not a whole number 0..4294967295"},
        TRefusalCase{"path:3x", "", false, "'3x' is not a whole number 0..4294967295"},
        TRefusalCase{"path:", "", false, "'' is not a whole number 0..4294967295"},
        TRefusalCase{"path:+3", "", false, "'+3' is not a whole number 0..4294967295"},
        TRefusalCase{"random:5,2,4294967296", "", false,
                     "'4294967296' is not a whole number 0..4294967295"},
        TRefusalCase{"path:5", "1-5", false, "write the weights as LOW..HIGH[,SEED]"},
        TRefusalCase{"path:5", "..5", false, "write the weights as LOW..HIGH[,SEED]"},
        TRefusalCase{"path:5", "a..b", false, "write the weights as LOW..HIGH[,SEED]"},
        TRefusalCase{"path:5", "0..10000", false, "edge weights lie in -9999..9999"},
        TRefusalCase{"path:5", "-10000..0", false, "edge weights lie in -9999..9999"},
        TRefusalCase{"path:5", "9..1", false, "the lowest weight 9 is above the highest"},
        TRefusalCase{"path:5", "1..5,x", false, "'x' is not a whole number 0..4294967295"},
        TRefusalCase{"path:5", "1..5,", false, "'' is not a whole number 0..4294967295"},
        TRefusalCase{"cycle:2", "9..1", false, "cycle needs at least 3 nodes"}),
    TNumberedName());

TEST(GenerateRefusals, UnknownFamilyListsTheFamilies) {
  for (const char* name : {"", "hexagon", "Complete", "wheels"}) {
    TGenerateRequest request;
    EXPECT_EQ(ReadGenerateRequest(std::string(name) + ":5", "", false, request),
              std::string("unknown graph family '") + name + "'" + Families);
  }
  TGenerateRequest request;
  EXPECT_EQ(ReadGenerateRequest("", "", false, request),
            std::string("unknown graph family ''") + Families);
}

// The desktop's Generate dialog writes its fields into a description; each
// family takes its own counts and only tree and random a seed.
struct TWrittenCase {
  TGraphFamily Family;
  const char* First;
  const char* Second;
  const char* Seed;
  const char* Description;
};

void PrintTo(const TWrittenCase& c, std::ostream* os) { *os << c.Description; }

class WrittenDescriptions : public testing::TestWithParam<TWrittenCase> {};

TEST_P(WrittenDescriptions, TakeTheFamilysCountsAndSeedOnly) {
  const TWrittenCase& c = GetParam();
  EXPECT_EQ(WriteGenerateDescription(c.Family, c.First, c.Second, c.Seed), c.Description);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenDescriptions,
    testing::Values(TWrittenCase{TGraphFamily::Complete, "5", "4", "7", "complete:5"},
                    TWrittenCase{TGraphFamily::Cycle, "6", "4", "7", "cycle:6"},
                    TWrittenCase{TGraphFamily::Path, "3", "", "", "path:3"},
                    TWrittenCase{TGraphFamily::Star, "8", "1", "1", "star:8"},
                    TWrittenCase{TGraphFamily::Wheel, "9", "", "2", "wheel:9"},
                    TWrittenCase{TGraphFamily::Bipartite, "3", "4", "7", "bipartite:3,4"},
                    TWrittenCase{TGraphFamily::Grid, "2", "5", "7", "grid:2,5"},
                    TWrittenCase{TGraphFamily::Petersen, "6", "4", "7", "petersen"},
                    TWrittenCase{TGraphFamily::Tree, "10", "4", "7", "tree:10,7"},
                    TWrittenCase{TGraphFamily::Tree, "10", "4", "", "tree:10"},
                    TWrittenCase{TGraphFamily::Random, "10", "15", "7", "random:10,15,7"},
                    TWrittenCase{TGraphFamily::Random, "10", "15", "", "random:10,15"},
                    // Empty or wrong counts are written as typed, for the reading to refuse.
                    TWrittenCase{TGraphFamily::Cycle, "", "", "", "cycle:"},
                    TWrittenCase{TGraphFamily::Grid, "x", "", "", "grid:x,"}),
    TNumberedName());

TEST(WrittenDescriptions, AreReadBackAsTheCountsTyped) {
  TGenerateRequest request;
  ASSERT_EQ(ReadGenerateRequest(WriteGenerateDescription(TGraphFamily::Random, "10", "15", "7"),
                                WriteWeightsDescription("-3", "8", "5"), true, request),
            "");
  EXPECT_EQ(request.Family, TGraphFamily::Random);
  EXPECT_EQ(request.First, 10);
  EXPECT_EQ(request.Second, 15);
  EXPECT_EQ(request.Seed, 7u);
  EXPECT_TRUE(request.Directed);
  EXPECT_TRUE(request.Weighted);
  EXPECT_EQ(request.LowestWeight, -3);
  EXPECT_EQ(request.HighestWeight, 8);
  EXPECT_EQ(request.WeightSeed, 5u);
}

TEST(WrittenWeights, LeaveOutAnEmptySeed) {
  EXPECT_EQ(WriteWeightsDescription("1", "9", ""), "1..9");
  EXPECT_EQ(WriteWeightsDescription("-5", "5", "3"), "-5..5,3");
  EXPECT_EQ(WriteWeightsDescription("", "", ""), "..");
}

}  // namespace
