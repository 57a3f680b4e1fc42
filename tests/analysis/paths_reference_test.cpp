// With weights from 0 to 9999 every sum fits 16 bits, so the cheapest paths
// must agree entry for entry with a plain 16-bit Floyd-Warshall that keeps
// the first of equally cheap routes.
#include <gtest/gtest.h>

#include <random>

#include "analysis/paths.h"
#include "graph/graph.h"

namespace {

// Holds the expected counterparts of PathCost and PathVia, laid out alike so that the test can
// compare them entry by entry.
struct TReference {
  TNodeMatrix Cost;
  TNodeMatrix Via;
};

TReference SixteenBitFloyd(const TGraph& g) {
  const int n = g.NodeCount;
  TReference r;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // An edge starts with its weight, a node reaches itself for 0, and other pairs start at
      // CostInfinity. The zero diagonal means that a route through i or j itself is never strictly
      // cheaper.
      r.Cost.At(i, j) = g.Adjacency->At(i, j) != 0 ? g.EdgeWeights->At(i, j)
                        : i == j                   ? int16_t{0}
                                                   : CostInfinity;
      r.Via.At(i, j) = 0;
    }
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        auto sum = static_cast<int16_t>(r.Cost.At(i, k) + r.Cost.At(k, j));
        // The strict comparison keeps the first of equally cheap routes, and it also keeps a sum
        // equal to CostInfinity from being recorded as a path.
        if (r.Cost.At(i, j) > sum) {
          r.Cost.At(i, j) = sum;
          r.Via.At(i, j) = static_cast<int16_t>(k);
        }
      }
  // The zeros on the diagonal served only the search; the results compared against hold
  // CostInfinity from a node to itself.
  for (int i = 1; i <= n; ++i) r.Cost.At(i, i) = CostInfinity;
  return r;
}

std::unique_ptr<TGraph> RandomGraph(std::mt19937& random, bool directed, int maxWeight) {
  auto g = CreateGraph();
  g->NodeCount = static_cast<int16_t>(1 + random() % MaxNodes);
  g->Directed = directed;
  EnsureBlock(g->Adjacency);
  EnsureBlock(g->EdgeWeights);
  // A pair gets an edge in about one of `density` draws: 1 joins all pairs, 6 leaves the graph
  // sparse.
  const unsigned density = 1 + random() % 6;
  for (int i = 1; i <= g->NodeCount; ++i)
    for (int j = directed ? 1 : i + 1; j <= g->NodeCount; ++j) {
      if (i == j || random() % density != 0) continue;
      auto weight = static_cast<int16_t>(random() % (maxWeight + 1));
      g->Adjacency->At(i, j) = 1;
      g->EdgeWeights->At(i, j) = weight;
      if (!directed) {
        g->Adjacency->At(j, i) = 1;
        g->EdgeWeights->At(j, i) = weight;
      }
    }
  return g;
}

TEST(PathsReference, AgreesWithTheSixteenBitMethodForWeightsUpTo9999) {
  // The fixed seed gives the same graphs on every run, so a failing round can be repeated.
  std::mt19937 random(1974);
  for (int round = 0; round < 600; ++round) {
    // Small weights make many equally cheap routes; large ones reach the cap.
    const int maxWeight = round % 3 == 0 ? 2 : round % 3 == 1 ? 30 : 9999;
    // Direction alternates by 2 and the weight range by 3, so each of the six combinations gets
    // 100 of the 600 rounds.
    auto g = RandomGraph(random, round % 2 == 0, maxWeight);
    const TReference expected = SixteenBitFloyd(*g);
    MinCostPaths(*g);
    ASSERT_TRUE(g->PathCost && g->PathVia);
    for (int i = 1; i <= g->NodeCount; ++i)
      for (int j = 1; j <= g->NodeCount; ++j) {
        ASSERT_EQ(g->PathCost->At(i, j), expected.Cost.At(i, j)) << "round " << round;
        ASSERT_EQ(g->PathVia->At(i, j), expected.Via.At(i, j)) << "round " << round;
      }
  }
}

}  // namespace
