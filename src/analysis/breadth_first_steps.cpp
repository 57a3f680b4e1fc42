#include <array>

#include "step_recorders.h"
#include "step_support.h"

namespace {

// The queue of a breadth-first search: each node enters it once.
struct TQueue {
  std::array<int, MaxNodes> Nodes{};
  int Head = 0;
  int Tail = 0;
};

void Visit(TStepRun& run, TStep& state, TQueue& queue, bool directed, int parent, int node) {
  VisitNode(state, directed, parent, node);
  queue.Nodes[queue.Tail++] = node;
  state.Waiting.assign(queue.Nodes.begin() + queue.Head, queue.Nodes.begin() + queue.Tail);
  run.Steps.push_back(state);
}

}  // namespace

TStepRun RecordBreadthFirstSteps(const TGraph& graph, int from) {
  TStepRun run = StartRun(TStepAlgorithm::BreadthFirst, from, 0);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!IsNodeOf(rows, from)) return Refuse(run, TStepRefusal::NoSuchNode);
  TStep state;
  TQueue queue;
  Visit(run, state, queue, rows.Directed, 0, from);
  while (queue.Head < queue.Tail) {
    const int taken = queue.Nodes[queue.Head++];
    for (TNodeSet left = rows.Out[taken] & ~state.Done; left != 0; left &= left - 1) {
      Visit(run, state, queue, rows.Directed, taken, LowestNode(left));
    }
  }
  run.Unreached = rows.All & ~state.Done;
  return run;
}
