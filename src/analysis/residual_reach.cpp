#include "residual_reach.h"

#include "step_weight.h"

TFlowMatrix FlowCapacities(const TGraph& graph, const TNodeRows& rows) {
  TFlowMatrix capacity{};
  for (int u = 1; u <= rows.Count; ++u) {
    for (TNodeSet heads = rows.Out[u]; heads != 0; heads &= heads - 1) {
      capacity[u][LowestNode(heads)] = StepWeight(graph, u, LowestNode(heads));
    }
  }
  return capacity;
}

TNodeSet ResidualReach(const TFlowMatrix& residual, int n, int from, std::array<int, MaxNodes + 1>& parent) {
  std::array<int, MaxNodes> queue{};
  int head = 0;
  int tail = 0;
  queue[tail++] = from;
  TNodeSet reached = NodeBit(from);
  while (head < tail) {
    const int u = queue[head++];
    for (int v = 1; v <= n; ++v) {
      if (residual[u][v] > 0 && !HasNode(reached, v)) {
        reached |= NodeBit(v);
        parent[v] = u;
        queue[tail++] = v;
      }
    }
  }
  return reached;
}
