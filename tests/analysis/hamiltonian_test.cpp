#include "analysis/hamiltonian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "graph/graph_families.h"
#include "search_support.h"
#include "test_support/letter_graph.h"

namespace {

// Every node once (the cycle's first again at its end), each step an edge
// the way it is walked.
testing::AssertionResult VisitsEveryNodeOnce(const TGraph& g, const TWalk& walk, bool closed) {
  const size_t n = static_cast<size_t>(g.NodeCount);
  if (walk.size() != n + (closed ? 1 : 0)) {
    return testing::AssertionFailure() << LettersOfWalk(walk) << " has " << walk.size() << " nodes";
  }
  std::vector<int> nodes(walk.begin(), walk.begin() + static_cast<long>(n));
  std::sort(nodes.begin(), nodes.end());
  for (size_t k = 0; k < n; ++k) {
    if (nodes[k] != static_cast<int>(k) + 1) return testing::AssertionFailure() << LettersOfWalk(walk) << " misses a node";
  }
  for (size_t k = 0; k + 1 < walk.size(); ++k) {
    if (walk[k] == walk[k + 1] || !HasEdge(g, walk[k], walk[k + 1])) {
      return testing::AssertionFailure() << LettersOfWalk(walk) << ": no edge at step " << k;
    }
  }
  if (closed && walk.front() != walk.back()) return testing::AssertionFailure() << LettersOfWalk(walk) << " is open";
  return testing::AssertionSuccess();
}

struct THamiltonianCase {
  const char* Name;
  std::function<std::unique_ptr<TGraph>()> Make;
  const char* Cycle;
  const char* Path;
};

class HamiltonianCases : public testing::TestWithParam<THamiltonianCase> {};

TEST_P(HamiltonianCases, GiveTheFirstInLetterOrder) {
  auto graph = GetParam().Make();
  const THamiltonian h = FindHamiltonian(*graph);
  EXPECT_EQ(LettersOfWalk(h.Cycle), GetParam().Cycle);
  EXPECT_EQ(LettersOfWalk(h.Path), GetParam().Path);
  if (!h.Cycle.empty()) {
    EXPECT_TRUE(VisitsEveryNodeOnce(*graph, h.Cycle, true));
  }
  if (!h.Path.empty()) {
    EXPECT_TRUE(VisitsEveryNodeOnce(*graph, h.Path, false));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hamiltonian, HamiltonianCases,
    testing::Values(
        THamiltonianCase{"NoNodes", [] { return Letters({.Nodes = 0}); }, "-", "-"},
        THamiltonianCase{"OneNode", [] { return Letters({.Nodes = 1}); }, "-", "A"},
        THamiltonianCase{"OneNodeWithLoop", [] { return Letters({.Nodes = 1, .Edges = "AA"}); }, "-", "A"},
        THamiltonianCase{"NoAdjacencyBlock", [] { return Letters({.Nodes = 3, .Adjacency = false}); }, "-", "-"},
        THamiltonianCase{"OneEdge", [] { return Letters({.Nodes = 2, .Edges = "AB"}); }, "-", "AB"},
        THamiltonianCase{"LoopPassedOver", [] { return Letters({.Nodes = 2, .Edges = "AA AB BB"}); }, "-", "AB"},
        THamiltonianCase{"Triangle", [] { return MakeCycleGraph(3); }, "ABCA", "ABC"},
        THamiltonianCase{"Complete", [] { return MakeCompleteGraph(5); }, "ABCDEA", "ABCDE"},
        // From A the cycle goes to the lower of its two neighbours first.
        THamiltonianCase{"CycleTheLowerWay", [] { return Letters({.Nodes = 4, .Edges = "AC CB BD DA"}); }, "ACBDA",
                         "ACBD"},
        THamiltonianCase{"PathOnly", [] { return MakePathGraph(4); }, "-", "ABCD"},
        // No path from A or B: C is the first start.
        THamiltonianCase{"PathFromTheFirstStartThatHasOne",
                         [] { return Letters({.Nodes = 4, .Edges = "AC BC BD"}); }, "-", "ACBD"},
        THamiltonianCase{"Star", [] { return MakeStarGraph(4); }, "-", "-"},
        THamiltonianCase{"EvenCompleteBipartite", [] { return MakeCompleteBipartiteGraph(3, 3); }, "ADBECFA",
                         "ADBECF"},
        THamiltonianCase{"UnevenCompleteBipartite", [] { return MakeCompleteBipartiteGraph(2, 3); }, "-", "CADBE"},
        THamiltonianCase{"LargestUnevenBipartite", [] { return MakeCompleteBipartiteGraph(12, 14); }, "-", "-"},
        THamiltonianCase{"OddGrid", [] { return MakeGridGraph(3, 3); }, "-", "ABCFEDGHI"},
        THamiltonianCase{"EvenGrid", [] { return MakeGridGraph(2, 3); }, "ABCFEDA", "ABCFED"},
        THamiltonianCase{"Petersen", [] { return MakePetersenGraph(); }, "-", "ABCDEJGIFH"},
        THamiltonianCase{"DirectedBothWays", [] { return Letters({.Nodes = 2, .Directed = true, .Edges = "AB BA"}); },
                         "ABA", "AB"},
        THamiltonianCase{"DirectedOneWay", [] { return Letters({.Nodes = 2, .Directed = true, .Edges = "BA"}); }, "-",
                         "BA"},
        THamiltonianCase{"DirectedCycle", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB BC CA"}); },
                         "ABCA", "ABC"},
        THamiltonianCase{"DirectedAgainstTheWay",
                         [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AC CB AB"}); }, "-", "ACB"},
        THamiltonianCase{"DirectedNoPath", [] { return Letters({.Nodes = 3, .Directed = true, .Edges = "AB AC"}); },
                         "-", "-"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Hamiltonian, LargerGraphsGiveTrueCyclesAndPaths) {
  struct TLarger {
    std::unique_ptr<TGraph> Graph;
    bool Cycle;
  };
  std::vector<TLarger> graphs;
  graphs.push_back({MakeMycielskiGraph(*MakeCycleGraph(5)), true});
  graphs.push_back({MakeMycielskiGraph(*MakeMycielskiGraph(*MakeCycleGraph(5))), true});
  graphs.push_back({MakeCirculantGraph(25, {1, 7, 11}), true});
  graphs.push_back({MakeComplementGraph(*MakeCycleGraph(26)), true});
  graphs.push_back({MakeCompleteGraph(MaxNodes), true});
  graphs.push_back({MakeRandomGraph(26, 85, 2, true), true});
  // Bipartite with 13 nodes on one side and 12 on the other.
  graphs.push_back({MakeGridGraph(5, 5), false});
  // Y has no edge out.
  graphs.push_back({MakeRandomGraph(26, 85, 3, true), false});
  for (size_t k = 0; k < graphs.size(); ++k) {
    const TGraph& graph = *graphs[k].Graph;
    const THamiltonian h = FindHamiltonian(graph);
    SCOPED_TRACE("graph " + std::to_string(k));
    if (graphs[k].Cycle) {
      EXPECT_TRUE(VisitsEveryNodeOnce(graph, h.Cycle, true));
    } else {
      EXPECT_TRUE(h.Cycle.empty());
    }
    EXPECT_TRUE(VisitsEveryNodeOnce(graph, h.Path, false));
  }
}

TEST(Hamiltonian, NonHamiltonianLargeGraphsHaveNone) {
  EXPECT_TRUE(FindHamiltonian(*MakeCompleteBipartiteGraph(5, 21)).Path.empty());
  // Two triangles joined at one node have a path and no cycle.
  const THamiltonian bowTie = FindHamiltonian(*MakeLetterGraph({.Nodes = 5, .Edges = "AB BC CA CD DE EC"}));
  EXPECT_EQ(LettersOfWalk(bowTie.Cycle), "-");
  EXPECT_EQ(LettersOfWalk(bowTie.Path), "ABCDE");
}

// The first order of the nodes, in letter order, that is a path, and the
// first from A that closes to a cycle.
THamiltonian BruteForce(const TGraph& g) {
  const int n = g.NodeCount;
  THamiltonian brute;
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 1);
  if (n == 0) return brute;
  do {
    bool path = true;
    for (int k = 0; k + 1 < n && path; ++k) path = HasEdge(g, order[k], order[k + 1]);
    if (!path) continue;
    if (brute.Path.empty()) brute.Path = order;
    const bool closes = n >= (g.Directed ? 2 : 3) && HasEdge(g, order[n - 1], order[0]);
    if (brute.Cycle.empty() && order[0] == 1 && closes) {
      brute.Cycle = order;
      brute.Cycle.push_back(1);
    }
  } while ((brute.Path.empty() || brute.Cycle.empty()) && std::next_permutation(order.begin(), order.end()));
  return brute;
}

TEST(Hamiltonian, EqualsBruteForceOnSmallGraphs) {
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    auto g = MakeSmallGraph(seed, 8, seed % 2 == 0, seed % 7 == 0);
    const THamiltonian brute = BruteForce(*g);
    const THamiltonian h = FindHamiltonian(*g);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(LettersOfWalk(h.Cycle), LettersOfWalk(brute.Cycle));
    EXPECT_EQ(LettersOfWalk(h.Path), LettersOfWalk(brute.Path));
  }
}

// Over sets of visited nodes, from the full set down: the nodes a walk
// through exactly that set may stand at and still be finished (to any node,
// or back to A for a cycle). The first walk in letter order then takes the
// lowest node that can be finished at each step. O(2^n n).
TWalk FirstByVisitedSets(const TGraph& g, bool cycle) {
  const int n = g.NodeCount;
  const unsigned all = (1u << n) - 1;
  std::vector<unsigned> in(n, 0);
  for (int v = 0; v < n; ++v)
    for (int u = 0; u < n; ++u)
      if (u != v && HasEdge(g, u + 1, v + 1)) in[v] |= 1u << u;
  std::vector<unsigned> finishing(all + 1, 0);
  finishing[all] = cycle ? in[0] : all;
  for (unsigned mask = all; mask-- > 0;) {
    for (int w = 0; w < n; ++w) {
      const unsigned next = mask | (1u << w);
      if (next != mask && (finishing[next] >> w & 1) != 0) finishing[mask] |= in[w] & mask;
    }
  }
  TWalk walk;
  if (n == 0 || (cycle && n < (g.Directed ? 2 : 3))) return walk;
  int at = -1;
  for (int s = 0; s < (cycle ? 1 : n) && at < 0; ++s)
    if ((finishing[1u << s] >> s & 1) != 0) at = s;
  if (at < 0) return walk;
  unsigned mask = 1u << at;
  walk.push_back(at + 1);
  while (mask != all) {
    for (int w = 0; w < n; ++w) {
      const unsigned next = mask | (1u << w);
      if (next != mask && HasEdge(g, at + 1, w + 1) && (finishing[next] >> w & 1) != 0) {
        at = w;
        mask = next;
        break;
      }
    }
    walk.push_back(at + 1);
  }
  if (cycle) walk.push_back(1);
  return walk;
}

// Graphs of 9 to 13 nodes around the densities where Hamiltonian paths and
// cycles come and go, where the search's cuts have the most to do.
TEST(Hamiltonian, EqualsSubsetDynamicProgrammeOnGraphsNearTheThreshold) {
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const bool directed = seed % 2 == 0;
    const int n = 9 + static_cast<int>(seed % 5);
    const int m = directed ? n + static_cast<int>(seed * 7 % (2 * n)) : n + static_cast<int>(seed * 7 % n);
    auto g = MakeRandomGraph(n, m, seed, directed);
    const THamiltonian h = FindHamiltonian(*g);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(LettersOfWalk(h.Cycle), LettersOfWalk(FirstByVisitedSets(*g, true)));
    EXPECT_EQ(LettersOfWalk(h.Path), LettersOfWalk(FirstByVisitedSets(*g, false)));
  }
}

TEST(Hamiltonian, NodeCountOutOfRangeReadsOnlyTheMatrix) {
  auto graph = MakeCompleteGraph(MaxNodes);
  graph->NodeCount = 27;
  const THamiltonian h = FindHamiltonian(*graph);
  EXPECT_EQ(LettersOfWalk(h.Cycle), "ABCDEFGHIJKLMNOPQRSTUVWXYZA");
  EXPECT_EQ(LettersOfWalk(h.Path), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  graph->NodeCount = -1;
  EXPECT_TRUE(FindHamiltonian(*graph).Path.empty());
}

}  // namespace
