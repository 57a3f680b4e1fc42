#include <algorithm>
#include <array>

#include "step_recorders.h"
#include "step_support.h"

namespace {

// A directed cycle among `left`, where every node has a predecessor: from
// the lowest node, back to the lowest predecessor in `left` until a node
// comes again; turned the edges' way, from its lowest node, closed.
TWalk FindCycle(const TNodeRows& rows, TNodeSet left) {
  std::array<int, MaxNodes + 1> position{};  // 1 + the index on the walk back; 0 when not on it
  TWalk back;
  int node = LowestNode(left);
  while (position[node] == 0) {
    back.push_back(node);
    position[node] = static_cast<int>(back.size());
    node = LowestNode(rows.In[node] & left);
  }
  TWalk cycle(back.rbegin(), back.rend() - (position[node] - 1));
  std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
  cycle.push_back(cycle.front());
  return cycle;
}

}  // namespace

TStepRun RecordTopologicalSteps(const TGraph& graph) {
  TStepRun run = StartRun(TStepAlgorithm::Topological, 0, 0);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!rows.Directed) return Refuse(run, TStepRefusal::UndirectedGraph);
  TStep state;
  TNodeSet ready = 0;
  for (int node = 1; node <= rows.Count; ++node) {
    state.PredecessorsLeft[node] = SizeOf(rows.In[node]);
    if (state.PredecessorsLeft[node] == 0) ready |= NodeBit(node);
  }
  while (ready != 0) {
    const int node = LowestNode(ready);
    ready &= ~NodeBit(node);
    state.Done |= NodeBit(node);
    for (TNodeSet next = rows.Out[node]; next != 0; next &= next - 1) {
      if (--state.PredecessorsLeft[LowestNode(next)] == 0) ready |= NodeBit(LowestNode(next));
    }
    state.Node = node;
    state.Waiting = NodesOf(ready);
    run.Steps.push_back(state);
  }
  if (state.Done == rows.All) return run;
  run.Cycle = FindCycle(rows, rows.All & ~state.Done);
  return Refuse(run, TStepRefusal::DirectedCycle);
}
