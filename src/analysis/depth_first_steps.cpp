#include "step_recorders.h"
#include "step_support.h"

// The search's stack is the path from From to where it stands: each step
// backs up the path to its deepest node with an unvisited neighbour, then
// goes on to the lowest of them.
TStepRun RecordDepthFirstSteps(const TGraph& graph, int from) {
  TStepRun run = StartRun(TStepAlgorithm::DepthFirst, from, 0);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!IsNodeOf(rows, from)) return Refuse(run, TStepRefusal::NoSuchNode);
  TStep state;
  VisitNode(state, rows.Directed, 0, from);
  state.Waiting = {from};
  run.Steps.push_back(state);
  while (!state.Waiting.empty()) {
    const int at = state.Waiting.back();
    const TNodeSet unvisited = rows.Out[at] & ~state.Done;
    if (unvisited == 0) {
      state.Waiting.pop_back();
      continue;
    }
    VisitNode(state, rows.Directed, at, LowestNode(unvisited));
    state.Waiting.push_back(state.Node);
    run.Steps.push_back(state);
  }
  run.Unreached = rows.All & ~state.Done;
  return run;
}
