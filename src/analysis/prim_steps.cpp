#include "cheapest_first.h"
#include "step_recorders.h"

TStepRun RecordPrimSteps(const TGraph& graph, int from) {
  TStepRun run = StartRun(TStepAlgorithm::Prim, from, 0);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!IsNodeOf(rows, from)) return Refuse(run, TStepRefusal::NoSuchNode);
  if (rows.Directed) return Refuse(run, TStepRefusal::DirectedGraph);
  run.Nodes = rows.All & ~LevelsFrom(rows.Joined, from).Reached;
  if (run.Nodes != 0) return Refuse(run, TStepRefusal::Disconnected);
  GrowCheapestFirst(graph, rows, from, TOfferedCost::EdgeWeight, run);
  return run;
}
