#include "analysis/euler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

const char* KindName(TEulerKind kind) {
  switch (kind) {
    case TEulerKind::Circuit: return "Circuit";
    case TEulerKind::Path: return "Path";
    case TEulerKind::None: return "None";
  }
  return "?";
}

// "Circuit ABCA", "Path ABC" or "None OddDegrees ABCD".
std::string Summary(const TEuler& euler) {
  if (euler.Kind != TEulerKind::None) return std::string(KindName(euler.Kind)) + " " + LettersOfWalk(euler.Walk);
  return std::string("None ") + EulerReasonName(euler.Reason) + " " + LettersOfSet(euler.Offending);
}

// The record's edges, each once: an undirected edge under its lower end.
std::map<std::pair<int, int>, int> EdgesOf(const TGraph& g) {
  std::map<std::pair<int, int>, int> edges;
  for (int i = 1; i <= g.NodeCount; ++i) {
    for (int j = g.Directed ? 1 : i; j <= g.NodeCount; ++j) {
      if (HasEdge(g, i, j) || (!g.Directed && HasEdge(g, j, i))) edges[{i, j}] = 1;
    }
  }
  return edges;
}

// Every step of the walk is an edge of the graph, and every edge is one step.
testing::AssertionResult UsesEveryEdgeOnce(const TGraph& g, const TWalk& walk) {
  auto edges = EdgesOf(g);
  for (size_t k = 0; k + 1 < walk.size(); ++k) {
    int from = walk[k];
    int to = walk[k + 1];
    if (!g.Directed && from > to) std::swap(from, to);
    auto edge = edges.find({from, to});
    if (edge == edges.end() || edge->second == 0) {
      return testing::AssertionFailure() << "step " << k << " of " << LettersOfWalk(walk) << " is no unused edge";
    }
    edge->second = 0;
  }
  for (const auto& [ends, left] : edges) {
    if (left != 0) return testing::AssertionFailure() << "edge " << ends.first << "-" << ends.second << " unused";
  }
  return testing::AssertionSuccess();
}

struct TEulerCase {
  const char* Name;
  std::function<std::unique_ptr<TGraph>()> Make;
  const char* Expected;
};

class EulerCases : public testing::TestWithParam<TEulerCase> {};

TEST_P(EulerCases, GiveTheWalkOrTheReason) {
  auto graph = GetParam().Make();
  const TEuler euler = FindEulerWalk(*graph);
  EXPECT_EQ(Summary(euler), GetParam().Expected);
  EXPECT_EQ(euler.Reason == TEulerReason::None, euler.Kind != TEulerKind::None);
  if (euler.Kind != TEulerKind::None) {
    EXPECT_TRUE(UsesEveryEdgeOnce(*graph, euler.Walk));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Euler, EulerCases,
    testing::Values(
        TEulerCase{"NoNodes", [] { return Letters({.Nodes = 0}); }, "None NoEdges -"},
        TEulerCase{"NoAdjacencyBlock", [] { return Letters({.Nodes = 3, .Adjacency = false}); }, "None NoEdges -"},
        TEulerCase{"NoEdges", [] { return Letters({.Nodes = 3}); }, "None NoEdges -"},
        TEulerCase{"Triangle", [] { return MakeCycleGraph(3); }, "Circuit ABCA"},
        TEulerCase{"PathFromItsLowerEnd", [] { return MakePathGraph(4); }, "Path ABCD"},
        TEulerCase{"PathFromTheLowerOddNode", [] { return Letters({.Nodes = 4, .Edges = "DB BC CD AD"}); },
                   "Path ADBCD"},
        // Hierholzer: stuck back at A after the first triangle, the detour C-D-E comes in at C.
        TEulerCase{"BowTieSplicesTheDetour", [] { return Letters({.Nodes = 5, .Edges = "AB BC CA CD DE EC"}); },
                   "Circuit ABCDECA"},
        TEulerCase{"CompleteOdd", [] { return MakeCompleteGraph(5); }, "Circuit ABCADBECDEA"},
        TEulerCase{"CompleteEvenHasOddNodes", [] { return MakeCompleteGraph(4); }, "None OddDegrees ABCD"},
        TEulerCase{"StarHasOddNodes", [] { return MakeStarGraph(4); }, "None OddDegrees ABCD"},
        TEulerCase{"Petersen", [] { return MakePetersenGraph(); }, "None OddDegrees ABCDEFGHIJ"},
        TEulerCase{"GridSides", [] { return MakeGridGraph(3, 3); }, "None OddDegrees BDFH"},
        TEulerCase{"CompleteBipartiteEven", [] { return MakeCompleteBipartiteGraph(2, 4); }, "Circuit ACBDAEBFA"},
        TEulerCase{"SeparateTriangles", [] { return Letters({.Nodes = 6, .Edges = "AB BC CA DE EF FD"}); },
                   "None SeparatePieces -"},
        // Two pieces and four odd nodes: the degrees are told.
        TEulerCase{"DegreesBeforePieces", [] { return Letters({.Nodes = 4, .Edges = "AB CD"}); },
                   "None OddDegrees ABCD"},
        TEulerCase{"NodesWithoutEdgesDoNotCount", [] { return Letters({.Nodes = 5, .Edges = "BC CD DB"}); },
                   "Circuit BCDB"},
        TEulerCase{"DirectedCycle", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC CA"}); },
                   "Circuit ABCA"},
        TEulerCase{"DirectedPathFromTheNodeWithMoreOut",
                   [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "BA AC"}); }, "Path BAC"},
        TEulerCase{"DirectedBothWays", [] { return Letters({.Nodes = 2, .Directed = true, .Edges = "AB BA"}); },
                   "Circuit ABA"},
        TEulerCase{"DirectedUnbalanced", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB CB"}); },
                   "None UnbalancedDegrees ABC"},
        TEulerCase{"DirectedTwoOut", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB AC"}); },
                   "None UnbalancedDegrees ABC"},
        // One more out than in at A and C, one more in at B and D.
        TEulerCase{"DirectedTwoStarts", [] { return Letters({.Nodes = 4, .Directed = true, .Edges = "AB CD"}); },
                   "None UnbalancedDegrees ABCD"},
        TEulerCase{"DirectedPieces",
                   [] { return Letters({.Nodes = 4, .Directed = true, .Edges = "AB BA CD DC"}); },
                   "None SeparatePieces -"},
        TEulerCase{"LoopAlone", [] { return Letters({.Nodes = 1, .Edges = "AA"}); }, "Circuit AA"},
        TEulerCase{"LoopWalkedFirstAsTheLowestEdge", [] { return Letters({.Nodes = 2, .Edges = "AA AB"}); },
                   "Path AAB"},
        TEulerCase{"LoopOnAnotherPiece", [] { return Letters({.Nodes = 3, .Edges = "AB CC"}); },
                   "None SeparatePieces -"},
        TEulerCase{"DirectedLoop",
                   [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC CA BB"}); },
                   "Circuit ABBCA"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Euler, LargestGraphsWalkEveryEdge) {
  auto complete = MakeCompleteGraph(25);
  const TEuler undirected = FindEulerWalk(*complete);
  EXPECT_EQ(undirected.Kind, TEulerKind::Circuit);
  EXPECT_EQ(undirected.Walk.size(), 301u);
  EXPECT_TRUE(UsesEveryEdgeOnce(*complete, undirected.Walk));

  auto both = MakeEdgelessGraph(MaxNodes, true);
  for (int i = 1; i <= MaxNodes; ++i) {
    for (int j = 1; j <= MaxNodes; ++j) both->Adjacency->At(i, j) = 1;
  }
  const TEuler directed = FindEulerWalk(*both);
  EXPECT_EQ(directed.Kind, TEulerKind::Circuit);
  EXPECT_EQ(directed.Walk.size(), 677u);
  EXPECT_TRUE(UsesEveryEdgeOnce(*both, directed.Walk));
}

// Every walk over unused edges from every start: whether a circuit or a path
// uses them all.
struct TBruteEuler {
  bool Circuit = false;
  bool Path = false;
};

void Walk(const TGraph& g, std::map<std::pair<int, int>, int>& edges, int start, int at, int left,
          TBruteEuler& found) {
  if (left == 0) {
    (at == start ? found.Circuit : found.Path) = true;
    return;
  }
  for (auto& [ends, unused] : edges) {
    if (unused == 0) continue;
    int next = 0;
    if (ends.first == at) next = ends.second;
    else if (!g.Directed && ends.second == at) next = ends.first;
    else continue;
    unused = 0;
    Walk(g, edges, start, next, left - 1, found);
    unused = 1;
  }
}

TEST(Euler, EqualsBruteForceOnSmallGraphs) {
  int tried = 0;
  for (uint32_t seed = 1; tried < 400 && seed < 20000; ++seed) {
    auto g = MakeSmallGraph(seed, 6, seed % 2 == 0, seed % 3 == 0);
    auto edges = EdgesOf(*g);
    const int m = static_cast<int>(edges.size());
    if (m > 9) continue;
    ++tried;
    TBruteEuler brute;
    for (int start = 1; start <= g->NodeCount && m > 0; ++start) Walk(*g, edges, start, start, m, brute);
    const TEuler euler = FindEulerWalk(*g);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Summary(euler));
    const TEulerKind expected = brute.Circuit ? TEulerKind::Circuit : brute.Path ? TEulerKind::Path : TEulerKind::None;
    EXPECT_EQ(KindName(euler.Kind), std::string(KindName(expected)));
    if (euler.Kind != TEulerKind::None) {
      EXPECT_TRUE(UsesEveryEdgeOnce(*g, euler.Walk));
    } else {
      EXPECT_TRUE(euler.Walk.empty());
      EXPECT_EQ(euler.Reason == TEulerReason::NoEdges, m == 0);
    }
  }
  EXPECT_EQ(tried, 400);
}

TEST(Euler, NodeCountOutOfRangeReadsOnlyTheMatrix) {
  auto graph = MakeCompleteGraph(25);
  graph->NodeCount = 300;
  EXPECT_EQ(FindEulerWalk(*graph).Walk.size(), 301u);
  graph->NodeCount = -2;
  EXPECT_EQ(FindEulerWalk(*graph).Reason, TEulerReason::NoEdges);
}

}  // namespace
