#include "step_recorders.h"
#include "step_support.h"
#include "step_weight.h"

namespace {

// The node of least cost among `waiting`, the lower letter among equals.
int Cheapest(TNodeSet waiting, const TStepNodeValues& cost) {
  int best = LowestNode(waiting);
  for (TNodeSet left = waiting; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    if (cost[node] < cost[best]) best = node;
  }
  return best;
}

// Lowers the cost of each unsettled node `settled` leads to, a tie going
// to the lower via; returns the nodes that now have a cost.
TNodeSet Relax(const TGraph& graph, const TNodeRows& rows, int settled, TStep& state) {
  TNodeSet reached = 0;
  for (TNodeSet left = rows.Out[settled] & ~state.Done; left != 0; left &= left - 1) {
    const int node = LowestNode(left);
    const int cost = state.Cost[settled] + StepWeight(graph, settled, node);
    if (cost < state.Cost[node] || (cost == state.Cost[node] && settled < state.Parent[node])) {
      state.Cost[node] = cost;
      state.Parent[node] = settled;
    }
    reached |= NodeBit(node);
  }
  return reached;
}

}  // namespace

TStepRun RecordDijkstraSteps(const TGraph& graph, int from) {
  TStepRun run = StartRun(TStepAlgorithm::Dijkstra, from, 0);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!IsNodeOf(rows, from)) return Refuse(run, TStepRefusal::NoSuchNode);
  if (FindNegativeEdge(graph, rows.Count, run.Edge)) return Refuse(run, TStepRefusal::NegativeWeight);
  TStep state;
  state.Cost[from] = 0;
  TNodeSet waiting = NodeBit(from);
  while (waiting != 0) {
    const int node = Cheapest(waiting, state.Cost);
    waiting &= ~NodeBit(node);
    state.Done |= NodeBit(node);
    waiting |= Relax(graph, rows, node, state);
    state.Node = node;
    state.Edge = {state.Parent[node], node};
    state.Value = state.Cost[node];
    if (state.Parent[node] != 0) MarkEdge(state.Marked, rows.Directed, state.Parent[node], node);
    state.Waiting = NodesByCost(waiting, state.Cost);
    run.Steps.push_back(state);
  }
  run.Unreached = rows.All & ~state.Done;
  return run;
}
