#include <array>

#include "step_recorders.h"
#include "step_support.h"

// Hierholzer's walk with the trail as its stack: walk the lowest unused
// edge from the trail's last node, then back up while the last node has no
// unused edge; the nodes backed up from, in reverse, are the walk.
TStepRun RecordEulerSteps(const TGraph& graph) {
  TStepRun run = StartRun(TStepAlgorithm::Euler, 0, 0);
  const TEuler euler = FindEulerWalk(graph);
  if (euler.Kind == TEulerKind::None) {
    run.EulerReason = euler.Reason;
    run.Nodes = euler.Offending;
    return Refuse(run, TStepRefusal::NoEulerWalk);
  }
  const TNodeRows rows = ReadNodeRows(graph);
  std::array<TNodeSet, MaxNodes + 1> unused = EdgesWithLoops(rows);
  TWalk backedUp;
  TStep state;
  state.Waiting = {euler.Walk.front()};
  while (!state.Waiting.empty()) {
    const int at = state.Waiting.back();
    const int next = LowestNode(unused[at]);
    unused[at] &= ~NodeBit(next);
    if (!rows.Directed) unused[next] &= ~NodeBit(at);
    MarkEdge(state.Marked, rows.Directed, at, next);
    state.Waiting.push_back(next);
    while (!state.Waiting.empty() && unused[state.Waiting.back()] == 0) {
      backedUp.push_back(state.Waiting.back());
      state.Waiting.pop_back();
    }
    state.Node = next;
    state.Edge = {at, next};
    state.Finished = static_cast<int>(backedUp.size());
    run.Steps.push_back(state);
  }
  run.Walk.assign(backedUp.rbegin(), backedUp.rend());
  return run;
}
