#include "analysis/max_flow.h"

#include <algorithm>
#include <limits>

#include "residual_reach.h"
#include "underlying.h"

namespace {

// The edge from `from` to `to` as the flow counts it: in an undirected graph
// either way of a pair joined underneath; never a loop.
bool CarriesFlow(const TGraph& graph, int from, int to) {
  if (from == to) return false;
  if (AdjacencyAt(graph, from, to) != 0) return true;
  return !graph.Directed && AdjacencyAt(graph, to, from) != 0;
}

int CapacityOf(const TGraph& graph, int from, int to) {
  return graph.Directed ? EdgeWeightAt(graph, from, to) : UnderlyingWeight(graph, from, to);
}

// The first edge in letter order whose capacity is negative, if any.
bool FindNegative(const TGraph& graph, int n, TNodePair& negative) {
  for (int i = 1; i <= n; ++i) {
    for (int j = graph.Directed ? 1 : i + 1; j <= n; ++j) {
      if (CarriesFlow(graph, i, j) && CapacityOf(graph, i, j) < 0) {
        negative = {i, j};
        return true;
      }
    }
  }
  return false;
}

void Augment(TMaxFlow& result, const TFlowMatrix& capacity, int n) {
  TFlowMatrix residual = capacity;
  std::array<int, MaxNodes + 1> parent{};
  while (HasNode(ResidualReach(residual, n, result.From, parent), result.To)) {
    int bottleneck = std::numeric_limits<int>::max();
    for (int v = result.To; v != result.From; v = parent[v]) {
      bottleneck = std::min(bottleneck, residual[parent[v]][v]);
    }
    for (int v = result.To; v != result.From; v = parent[v]) {
      residual[parent[v]][v] -= bottleneck;
      residual[v][parent[v]] += bottleneck;
    }
    result.Value += bottleneck;
  }
  result.SourceSide = ResidualReach(residual, n, result.From, parent);
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) result.Flow[u][v] = std::max(capacity[u][v] - residual[u][v], 0);
  }
}

}  // namespace

TMaxFlow FindMaxFlow(const TGraph& graph, int from, int to) {
  TMaxFlow result;
  result.From = from;
  result.To = to;
  const int n = ClampedNodeCount(graph);
  if (from < 1 || from > n || to < 1 || to > n) {
    result.Refusal = TFlowRefusal::NoSuchNode;
    return result;
  }
  if (from == to) {
    result.Refusal = TFlowRefusal::SameNode;
    return result;
  }
  if (FindNegative(graph, n, result.Negative)) {
    result.Refusal = TFlowRefusal::NegativeCapacity;
    return result;
  }
  TFlowMatrix capacity{};
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) capacity[u][v] = CarriesFlow(graph, u, v) ? CapacityOf(graph, u, v) : 0;
  }
  Augment(result, capacity, n);
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (HasNode(result.SourceSide, u) && !HasNode(result.SourceSide, v) && CarriesFlow(graph, u, v)) {
        result.MinCut.push_back({u, v});
      }
    }
  }
  return result;
}
