#include "analysis/max_flow.h"

#include <algorithm>
#include <limits>

#include "residual_reach.h"
#include "step_weight.h"

namespace {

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
  const TNodeRows rows = ReadNodeRows(graph);
  const int n = rows.Count;
  if (from < 1 || from > n || to < 1 || to > n) {
    result.Refusal = TFlowRefusal::NoSuchNode;
    return result;
  }
  if (from == to) {
    result.Refusal = TFlowRefusal::SameNode;
    return result;
  }
  if (FindNegativeEdge(graph, n, result.Negative)) {
    result.Refusal = TFlowRefusal::NegativeCapacity;
    return result;
  }
  Augment(result, FlowCapacities(graph, rows), n);
  for (TNodeSet tails = result.SourceSide; tails != 0; tails &= tails - 1) {
    const int u = LowestNode(tails);
    for (TNodeSet heads = rows.Out[u] & ~result.SourceSide; heads != 0; heads &= heads - 1) {
      result.MinCut.push_back({u, LowestNode(heads)});
    }
  }
  return result;
}
