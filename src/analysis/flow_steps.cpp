#include <algorithm>

#include "residual_reach.h"
#include "step_recorders.h"
#include "step_support.h"
#include "step_weight.h"

namespace {

// The path the search reached `to` by, From first.
TWalk PathTo(const std::array<int, MaxNodes + 1>& parent, int from, int to) {
  TWalk path = {to};
  while (path.back() != from) path.push_back(parent[path.back()]);
  std::reverse(path.begin(), path.end());
  return path;
}

// Sends the most the path can take, the step's edge being the first along
// it with the least room.
void Augment(TFlowMatrix& residual, TStep& state) {
  const TWalk& path = state.Path;
  state.Edge = {path[0], path[1]};
  for (size_t k = 1; k + 1 < path.size(); ++k) {
    if (residual[path[k]][path[k + 1]] < residual[state.Edge.From][state.Edge.To]) state.Edge = {path[k], path[k + 1]};
  }
  state.Value = residual[state.Edge.From][state.Edge.To];
  state.Total += state.Value;
  for (size_t k = 0; k + 1 < path.size(); ++k) {
    residual[path[k]][path[k + 1]] -= state.Value;
    residual[path[k + 1]][path[k]] += state.Value;
  }
}

// What flows along each edge: what the residual graph has lost of its
// capacity, never below 0, as flows both ways cancel.
std::vector<TEdgeFlow> FlowsOf(const TFlowMatrix& capacity, const TFlowMatrix& residual, int n) {
  std::vector<TEdgeFlow> flows;
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      if (capacity[u][v] > residual[u][v]) flows.push_back({{u, v}, capacity[u][v] - residual[u][v]});
    }
  }
  return flows;
}

}  // namespace

TStepRun RecordFlowSteps(const TGraph& graph, int from, int to) {
  TStepRun run = StartRun(TStepAlgorithm::Flow, from, to);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!IsNodeOf(rows, from) || !IsNodeOf(rows, to)) return Refuse(run, TStepRefusal::NoSuchNode);
  if (from == to) return Refuse(run, TStepRefusal::SameNode);
  if (FindNegativeEdge(graph, rows.Count, run.Edge)) return Refuse(run, TStepRefusal::NegativeCapacity);
  const TFlowMatrix capacity = FlowCapacities(graph, rows);
  TFlowMatrix residual = capacity;
  std::array<int, MaxNodes + 1> parent{};
  TStep state;
  state.Done = ResidualReach(residual, rows.Count, from, parent);
  while (HasNode(state.Done, to)) {
    state.Path = PathTo(parent, from, to);
    Augment(residual, state);
    state.Flow = FlowsOf(capacity, residual, rows.Count);
    state.Done = ResidualReach(residual, rows.Count, from, parent);
    run.Steps.push_back(state);
  }
  return run;
}
