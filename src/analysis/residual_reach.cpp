#include "residual_reach.h"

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
