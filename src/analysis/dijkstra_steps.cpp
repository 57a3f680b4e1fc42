#include "cheapest_first.h"
#include "step_recorders.h"
#include "step_weight.h"

TStepRun RecordDijkstraSteps(const TGraph& graph, int from) {
  TStepRun run = StartRun(TStepAlgorithm::Dijkstra, from, 0);
  const TNodeRows rows = ReadNodeRows(graph);
  if (!IsNodeOf(rows, from)) return Refuse(run, TStepRefusal::NoSuchNode);
  if (FindNegativeEdge(graph, rows.Count, run.Edge)) return Refuse(run, TStepRefusal::NegativeWeight);
  GrowCheapestFirst(graph, rows, from, TOfferedCost::PathCost, run);
  return run;
}
