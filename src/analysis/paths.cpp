#include "analysis/paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Working costs are 32-bit so that no sum wraps; a cost at or above the cap
// is a missing path and never takes part in a sum.
using TCostTable = std::array<std::array<int32_t, MaxNodes + 1>, MaxNodes + 1>;
using TViaTable = std::array<std::array<int32_t, MaxNodes + 1>, MaxNodes + 1>;

// Sums are held above this floor so that adding two working costs can never
// overflow 32 bits, however often a negative circle is walked.
constexpr int32_t CostFloor = -(1 << 30);

// At most this many inner letters: a path visits every node at most once.
constexpr int MaxInnerLetters = MaxNodes - 2;

// The start matrix: an edge costs its weight (a weight at the cap or above is
// no usable edge), a node costs 0 to itself, everything else is missing.
void InitialCosts(const TGraph& graph, TCostTable& cost, TViaTable& via) {
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      int32_t value = i == j ? 0 : CostInfinity;
      if (graph.Adjacency && graph.Adjacency->At(i, j) != 0) {
        value = graph.EdgeWeights->At(i, j);
        if (value > CostInfinity) value = CostInfinity;
      }
      cost[i][j] = value;
      via[i][j] = 0;
    }
  }
}

// Floyd-Warshall with strict improvement, so ties keep what was found first.
// O(n^3). The inner loop is branch-free so that it vectorises. Row k itself
// is skipped: with k as the inner node it can only improve when node k
// already reaches itself below 0, and such a graph keeps no paths anyway.
void RelaxAllPairs(int n, TCostTable& cost, TViaTable& via) {
  for (int k = 1; k <= n; ++k) {
    const int32_t* costFromK = cost[k].data();
    for (int i = 1; i <= n; ++i) {
      const int32_t toK = cost[i][k];
      if (i == k || toK >= CostInfinity) continue;
      int32_t* costFromI = cost[i].data();
      int32_t* viaFromI = via[i].data();
      for (int j = 1; j <= n; ++j) {
        const int32_t sum = std::max(toK + costFromK[j], CostFloor);
        const bool better = (costFromK[j] < CostInfinity) & (sum < costFromI[j]);
        costFromI[j] = better ? sum : costFromI[j];
        viaFromI[j] = better ? k : viaFromI[j];
      }
    }
  }
}

// Cheapest paths are meaningless when a circle of negative total exists (its
// node then reaches itself below 0), and a cost below the 16-bit range
// cannot be stored without wrapping. O(n^2).
// An undirected edge can be walked there and back: a negative one is a
// circle of negative total, even where the file stores it one way only.
bool HasNegativeUndirectedEdge(const TGraph& graph, const TCostTable& cost) {
  if (graph.Directed) return false;
  for (int i = 1; i <= graph.NodeCount; ++i)
    for (int j = 1; j <= graph.NodeCount; ++j)
      if (i != j && cost[i][j] < 0) return true;
  return false;
}

bool CostsAreStorable(int n, const TCostTable& cost) {
  for (int i = 1; i <= n; ++i) {
    if (cost[i][i] < 0) return false;
    for (int j = 1; j <= n; ++j) {
      if (cost[i][j] < std::numeric_limits<int16_t>::min()) return false;
    }
  }
  return true;
}

void StoreResults(TGraph& graph, const TCostTable& cost, const TViaTable& via) {
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      graph.PathCost->At(i, j) = i == j ? CostInfinity : static_cast<int16_t>(cost[i][j]);
      graph.PathVia->At(i, j) = static_cast<int16_t>(via[i][j]);
    }
  }
}

// Appends the inner letters from `from` to `to`. The depth and the letter
// count are bounded, so even a circular via matrix ends quickly.
void AppendInnerLetters(const TGraph& graph, int from, int to, int depth, std::string& text) {
  if (depth > MaxNodes || static_cast<int>(text.size()) >= MaxInnerLetters) return;
  const int via = graph.PathVia->At(from, to);
  if (via < 1 || via > graph.NodeCount) return;
  AppendInnerLetters(graph, from, via, depth + 1, text);
  if (static_cast<int>(text.size()) >= MaxInnerLetters) return;
  text += NodeLetter(via);
  AppendInnerLetters(graph, via, to, depth + 1, text);
}

bool IsNode(const TGraph& graph, int node) { return node >= 1 && node <= graph.NodeCount; }

}  // namespace

// All-pairs cheapest paths: O(n^3) over 26 x 26 tables. A graph with a
// circle of negative total, or with a cost below -32768, keeps no paths.
void MinCostPaths(TGraph& graph) {
  const int n = graph.NodeCount;
  if (!graph.EdgeWeights || n <= 0) return;
  TCostTable cost{};
  TViaTable via{};
  InitialCosts(graph, cost, via);
  const bool negativeCircle = HasNegativeUndirectedEdge(graph, cost);
  if (!negativeCircle) RelaxAllPairs(n, cost, via);
  if (negativeCircle || !CostsAreStorable(n, cost) || !EnsureBlock(graph.PathCost) ||
      !EnsureBlock(graph.PathVia)) {
    graph.PathCost.reset();
    graph.PathVia.reset();
    return;
  }
  StoreResults(graph, cost, via);
}

// Rebuilds the inner letters from PathVia, recursively: O(n) letters.
std::string PathString(const TGraph& graph, int from, int to) {
  std::string text;
  if (!graph.PathVia || !IsNode(graph, from) || !IsNode(graph, to)) return text;
  AppendInnerLetters(graph, from, to, 1, text);
  return text;
}

// Largest cost of reaching each node from another, then the node with the
// least such cost: O(n^2) once the paths are known.
void Eccentricities(TGraph& graph) {
  const int n = graph.NodeCount;
  if (!graph.EdgeWeights) return;
  if (!graph.PathCost) MinCostPaths(graph);
  if (n > 0 && !graph.PathCost) return;
  if (!EnsureBlock(graph.Eccentricity)) {
    graph.Center = -1;
    return;
  }
  for (int i = 1; i <= n; ++i) {
    int16_t largest = -CostInfinity;
    for (int j = 1; j <= n; ++j) {
      if (j != i && graph.PathCost->At(j, i) > largest) largest = graph.PathCost->At(j, i);
    }
    (*graph.Eccentricity)[i] = largest;
  }
  int center = 1;
  for (int i = 2; i <= n; ++i) {
    if ((*graph.Eccentricity)[i] < (*graph.Eccentricity)[center]) center = i;
  }
  const bool noCenter = n <= 0 || (*graph.Eccentricity)[center] == CostInfinity;
  graph.Center = noCenter ? int16_t{-1} : static_cast<int16_t>(center);
}
