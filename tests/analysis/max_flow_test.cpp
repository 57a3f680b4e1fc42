#include "analysis/max_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

// The capacity from u to v as the flow is to read it, written out again
// from the record: loops none, undirected edges both ways, 1 without weights.
int Capacity(const TGraph& graph, int u, int v) {
  if (u == v) return 0;
  if (HasGraphEdge(graph, u, v)) return WeightOn(graph, u, v);
  if (!graph.Directed && HasGraphEdge(graph, v, u)) return WeightOn(graph, v, u);
  return 0;
}

bool CarriesFlow(const TGraph& graph, int u, int v) {
  return u != v && (HasGraphEdge(graph, u, v) || (!graph.Directed && HasGraphEdge(graph, v, u)));
}

// The flow keeps to the capacities and the edges, is conserved at every
// inner node, brings Value to the sink, and the cut is every edge leaving
// the source side, whose capacities add up to Value.
void ExpectWitnesses(const TGraph& graph, const TMaxFlow& flow) {
  const int n = graph.NodeCount;
  ASSERT_EQ(flow.Refusal, TFlowRefusal::None);
  for (int u = 1; u <= n; ++u) {
    int balance = 0;
    for (int v = 1; v <= n; ++v) {
      EXPECT_GE(flow.Flow[u][v], 0);
      if (!CarriesFlow(graph, u, v)) {
        EXPECT_EQ(flow.Flow[u][v], 0) << NodeLetter(u) << NodeLetter(v);
      }
      EXPECT_LE(flow.Flow[u][v], Capacity(graph, u, v)) << NodeLetter(u) << NodeLetter(v);
      EXPECT_TRUE(flow.Flow[u][v] == 0 || flow.Flow[v][u] == 0);
      balance += flow.Flow[v][u] - flow.Flow[u][v];
    }
    const int expected = u == flow.From ? -flow.Value : u == flow.To ? flow.Value : 0;
    EXPECT_EQ(balance, expected) << NodeLetter(u);
  }
  EXPECT_TRUE(HasNode(flow.SourceSide, flow.From));
  EXPECT_FALSE(HasNode(flow.SourceSide, flow.To));
  EXPECT_EQ(flow.SourceSide & ~AllNodes(n), 0u);
  std::vector<TNodePair> crossing;
  int cutCapacity = 0;
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (HasNode(flow.SourceSide, u) && !HasNode(flow.SourceSide, v) && CarriesFlow(graph, u, v)) {
        crossing.push_back({u, v});
        cutCapacity += Capacity(graph, u, v);
      }
    }
  }
  EXPECT_EQ(PairLetters(flow.MinCut), PairLetters(crossing));
  EXPECT_EQ(cutCapacity, flow.Value);
}

struct TFlowCase {
  const char* Name;
  TLetterGraph Graph;
  char From;
  char To;
  int Value;
  const char* SourceSide;
  const char* MinCut;
};

class FlowCases : public testing::TestWithParam<TFlowCase> {};

TEST_P(FlowCases, FindsTheMaximumFlowAndAMinimumCut) {
  const TFlowCase& c = GetParam();
  auto graph = MakeLetterGraph(c.Graph);
  const TMaxFlow flow = FindMaxFlow(*graph, NodeOf(c.From), NodeOf(c.To));
  EXPECT_EQ(flow.Value, c.Value);
  EXPECT_EQ(SetLetters(flow.SourceSide), c.SourceSide);
  EXPECT_EQ(PairLetters(flow.MinCut), c.MinCut);
  ExpectWitnesses(*graph, flow);
}

// The network of six nodes from the textbooks, whose maximum flow is 23.
const TLetterGraph Textbook = {.Nodes = 6, .Directed = true,
                               .Edges = "AB16 AC13 BC10 CB4 BD12 DC9 CE14 ED7 DF20 EF4",
                               .EdgeWeights = true};

INSTANTIATE_TEST_SUITE_P(
    MaxFlow, FlowCases,
    testing::Values(
        TFlowCase{"Textbook", Textbook, 'A', 'F', 23, "ABCE", "BD ED EF"},
        TFlowCase{"TextbookBackwards", Textbook, 'F', 'A', 0, "F", ""},
        TFlowCase{"UnweightedPathCountsOne", {.Nodes = 3, .Edges = "AB BC"}, 'A', 'C', 1, "A", "AB"},
        TFlowCase{"UndirectedEitherWay", {.Nodes = 3, .Edges = "BA5 CB3", .EdgeWeights = true}, 'C', 'A',
                  3, "C", "CB"},
        TFlowCase{"DirectedAgainstTheEdges", {.Nodes = 2, .Directed = true, .Edges = "BA"}, 'A', 'B', 0,
                  "A", ""},
        TFlowCase{"ZeroWeightIsNoCapacity", {.Nodes = 3, .Edges = "AB0 AC2 CB1", .EdgeWeights = true},
                  'A', 'B', 1, "AC", "AB CB"},
        TFlowCase{"Disconnected", {.Nodes = 4, .Edges = "AB CD"}, 'A', 'D', 0, "AB", ""},
        TFlowCase{"LoopsCarryNothing", {.Nodes = 2, .Edges = "AA-5 AB2 BB9", .EdgeWeights = true}, 'A',
                  'B', 2, "A", "AB"},
        TFlowCase{"BothWaysBetweenTwoNodes",
                  {.Nodes = 3, .Directed = true, .Edges = "AB3 BA2 BC5", .EdgeWeights = true}, 'A', 'C',
                  3, "A", "AB"},
        TFlowCase{"TwoDisjointPaths", {.Nodes = 4, .Directed = true, .Edges = "AB BD AC CD"}, 'A', 'D', 2,
                  "A", "AB AC"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct TRefusalCase {
  const char* Name;
  TLetterGraph Graph;
  int From;
  int To;
  TFlowRefusal Refusal;
  TNodePair Negative;
};

class FlowRefusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(FlowRefusals, RefusesWithTheReasonAndKeepsTheNodesAsked) {
  const TRefusalCase& c = GetParam();
  const TMaxFlow flow = FindMaxFlow(*MakeLetterGraph(c.Graph), c.From, c.To);
  EXPECT_EQ(flow.Refusal, c.Refusal);
  EXPECT_EQ(flow.Negative, c.Negative);
  EXPECT_EQ(flow.From, c.From);
  EXPECT_EQ(flow.To, c.To);
  EXPECT_EQ(flow.Value, 0);
  EXPECT_TRUE(flow.MinCut.empty());
}

const TLetterGraph Negatives = {
    .Nodes = 4, .Directed = true, .Edges = "CB-1 BD-2 AB1 DA-3", .EdgeWeights = true};

INSTANTIATE_TEST_SUITE_P(
    MaxFlow, FlowRefusals,
    testing::Values(
        TRefusalCase{"NoNodes", {.Nodes = 0}, 1, 1, TFlowRefusal::NoSuchNode, {}},
        TRefusalCase{"ZeroNode", {.Nodes = 3}, 0, 2, TFlowRefusal::NoSuchNode, {}},
        TRefusalCase{"PastTheLastNode", {.Nodes = 3}, 1, 4, TFlowRefusal::NoSuchNode, {}},
        TRefusalCase{"NoSuchNodeBeforeSameNode", {.Nodes = 3}, 5, 5, TFlowRefusal::NoSuchNode, {}},
        TRefusalCase{"SameNode", {.Nodes = 3, .Edges = "AB"}, 2, 2, TFlowRefusal::SameNode, {}},
        TRefusalCase{"SameNodeBeforeNegative", Negatives, 1, 1, TFlowRefusal::SameNode, {}},
        TRefusalCase{"FirstNegativeInLetterOrder", Negatives, 1, 4, TFlowRefusal::NegativeCapacity, {2, 4}},
        TRefusalCase{"UndirectedNegativeByItsLowerEnd",
                     {.Nodes = 4, .Edges = "DC-1 CB2", .EdgeWeights = true}, 1, 2,
                     TFlowRefusal::NegativeCapacity, {3, 4}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(MaxFlow, WellKnownGraphs) {
  EXPECT_EQ(FindMaxFlow(*MakeCompleteGraph(MaxNodes), 1, MaxNodes).Value, MaxNodes - 1);
  EXPECT_EQ(FindMaxFlow(*MakeCycleGraph(9), 1, 5).Value, 2);
  EXPECT_EQ(FindMaxFlow(*MakePetersenGraph(), 1, 8).Value, 3);
  EXPECT_EQ(FindMaxFlow(*MakeGridGraph(5, 5), 1, 25).Value, 2);
  EXPECT_EQ(FindMaxFlow(*MakeGridGraph(5, 5), 7, 13).Value, 4);
  EXPECT_EQ(FindMaxFlow(*MakeCompleteBipartiteGraph(3, 5), 1, 2).Value, 5);
  const TMaxFlow star = FindMaxFlow(*MakeStarGraph(5), 2, 3);
  EXPECT_EQ(star.Value, 1);
  EXPECT_EQ(SetLetters(star.SourceSide), "B");
}

TEST(MaxFlow, NoAdjacencyBlockCarriesNothing) {
  auto graph = MakeLetterGraph({.Nodes = 3, .Adjacency = false});
  const TMaxFlow flow = FindMaxFlow(*graph, 1, 3);
  EXPECT_EQ(flow.Refusal, TFlowRefusal::None);
  EXPECT_EQ(flow.Value, 0);
  EXPECT_EQ(SetLetters(flow.SourceSide), "A");
}

TEST(MaxFlow, LargestCapacitiesDoNotOverflow) {
  auto graph = MakeRandomlyWeightedGraph(*MakeCompleteGraph(MaxNodes), 1, 32767, 32767);
  const TMaxFlow flow = FindMaxFlow(*graph, 1, MaxNodes);
  EXPECT_EQ(flow.Value, 25 * 32767);
  ExpectWitnesses(*graph, flow);
}

// Max-flow min-cut: the value is the cheapest of all cuts between the two.
int BruteMinCut(const TGraph& graph, int from, int to) {
  int best = -1;
  for (TNodeSet side = 0; side <= AllNodes(graph.NodeCount); ++side) {
    if (!HasNode(side, from) || HasNode(side, to)) continue;
    int capacity = 0;
    for (int u = 1; u <= graph.NodeCount; ++u) {
      for (int v = 1; v <= graph.NodeCount; ++v) {
        if (HasNode(side, u) && !HasNode(side, v)) capacity += Capacity(graph, u, v);
      }
    }
    if (best < 0 || capacity < best) best = capacity;
  }
  return best;
}

TEST(MaxFlow, EqualsTheCheapestCutOnSmallRandomGraphs) {
  for (bool directed : {false, true}) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      const int n = 2 + static_cast<int>(seed % 7);
      auto plain = MakeRandomGraph(n, static_cast<int>(seed * 5 % (n * n)), seed, directed);
      auto weighted = MakeRandomlyWeightedGraph(*plain, seed, 0, 9);
      for (const TGraph* graph : {plain.get(), weighted.get()}) {
        for (int from = 1; from <= n; ++from) {
          for (int to = 1; to <= n; ++to) {
            if (from == to) continue;
            SCOPED_TRACE(testing::Message() << "seed " << seed << (directed ? " directed " : " ")
                                            << NodeLetter(from) << " to " << NodeLetter(to));
            const TMaxFlow flow = FindMaxFlow(*graph, from, to);
            EXPECT_EQ(flow.Value, BruteMinCut(*graph, from, to));
            ExpectWitnesses(*graph, flow);
          }
        }
      }
    }
  }
}

TEST(MaxFlow, NodeCountOutsideTheRecordsRangeReadsNoFurther) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 400;
  EXPECT_EQ(FindMaxFlow(*graph, 1, MaxNodes).Value, MaxNodes - 1);
  EXPECT_EQ(FindMaxFlow(*graph, 1, MaxNodes + 1).Refusal, TFlowRefusal::NoSuchNode);
  graph->NodeCount = -3;
  EXPECT_EQ(FindMaxFlow(*graph, 1, 2).Refusal, TFlowRefusal::NoSuchNode);
}

}  // namespace
