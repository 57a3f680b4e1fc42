#include "step_support.h"

#include <algorithm>

TStepRun StartRun(TStepAlgorithm algorithm, int from, int to) {
  TStepRun run;
  run.Algorithm = algorithm;
  run.From = from;
  run.To = to;
  return run;
}

TStepRun Refuse(TStepRun run, TStepRefusal refusal) {
  run.Refusal = refusal;
  run.Steps.clear();
  run.Walk.clear();
  run.Unreached = 0;
  return run;
}

void MarkEdge(TEdgeRows& marked, bool directed, int from, int to) {
  marked[from] |= NodeBit(to);
  if (!directed) marked[to] |= NodeBit(from);
}

void VisitNode(TStep& state, bool directed, int parent, int node) {
  state.Done |= NodeBit(node);
  state.Parent[node] = parent;
  state.Depth[node] = parent == 0 ? 0 : state.Depth[parent] + 1;
  state.Node = node;
  state.Edge = {parent, node};
  state.Value = state.Depth[node];
  if (parent != 0) MarkEdge(state.Marked, directed, parent, node);
}

TWalk NodesOf(TNodeSet set) {
  TWalk nodes;
  for (; set != 0; set &= set - 1) nodes.push_back(LowestNode(set));
  return nodes;
}

TWalk NodesByCost(TNodeSet set, const TStepNodeValues& cost) {
  TWalk nodes = NodesOf(set);
  std::stable_sort(nodes.begin(), nodes.end(), [&](int a, int b) { return cost[a] < cost[b]; });
  return nodes;
}

int CheapestNode(TNodeSet set, const TStepNodeValues& cost) {
  int best = LowestNode(set);
  for (; set != 0; set &= set - 1) {
    if (cost[LowestNode(set)] < cost[best]) best = LowestNode(set);
  }
  return best;
}
