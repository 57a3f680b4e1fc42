#include "cheapest_first.h"

#include "step_weight.h"

namespace {

// Offers each node `taken` leads to outside Done its cost through `taken`;
// returns those nodes.
TNodeSet Offer(const TGraph& graph, const TNodeRows& rows, int taken, TOfferedCost offered, TStep& state) {
  TNodeSet reached = 0;
  for (TNodeSet left = rows.Out[taken] & ~state.Done; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    const int base = offered == TOfferedCost::PathCost ? state.Cost[taken] : 0;
    const int cost = base + StepWeight(graph, taken, node);
    if (cost < state.Cost[node] || (cost == state.Cost[node] && taken < state.Parent[node])) {
      state.Cost[node] = cost;
      state.Parent[node] = taken;
    }
    reached |= NodeBit(node);
  }
  return reached;
}

}  // namespace

void GrowCheapestFirst(const TGraph& graph, const TNodeRows& rows, int from, TOfferedCost offered, TStepRun& run) {
  TStep state;
  state.Cost[from] = 0;
  TNodeSet waiting = NodeBit(from);
  while (waiting != 0) {
    const int node = CheapestNode(waiting, state.Cost);
    state.Done |= NodeBit(node);
    waiting = (waiting | Offer(graph, rows, node, offered, state)) & ~state.Done;
    state.Node = node;
    state.Edge = {state.Parent[node], node};
    state.Value = state.Cost[node];
    if (offered == TOfferedCost::EdgeWeight) state.Total += state.Value;
    if (state.Parent[node] != 0) MarkEdge(state.Marked, rows.Directed, state.Parent[node], node);
    state.Waiting = NodesByCost(waiting, state.Cost);
    run.Steps.push_back(state);
  }
  run.Unreached = rows.All & ~state.Done;
}
