#include "analysis/step_runs.h"

#include "step_recorders.h"
#include "step_support.h"

const TStepAlgorithmName* FindStepAlgorithm(std::string_view name) {
  for (const TStepAlgorithmName& row : StepAlgorithms) {
    if (row.Name == name) return &row;
  }
  return nullptr;
}

TStepRun RecordSteps(const TGraph& graph, TStepAlgorithm algorithm, int from, int to) {
  switch (algorithm) {
    case TStepAlgorithm::Dijkstra: return RecordDijkstraSteps(graph, from);
    case TStepAlgorithm::Prim: return RecordPrimSteps(graph, from);
    case TStepAlgorithm::BreadthFirst: return RecordBreadthFirstSteps(graph, from);
    case TStepAlgorithm::DepthFirst: return RecordDepthFirstSteps(graph, from);
    case TStepAlgorithm::Topological: return RecordTopologicalSteps(graph);
    case TStepAlgorithm::Euler: return RecordEulerSteps(graph);
    case TStepAlgorithm::Flow: return RecordFlowSteps(graph, from, to);
  }
  return StartRun(algorithm, from, to);
}
