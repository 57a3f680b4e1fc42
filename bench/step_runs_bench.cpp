// Each step-by-step run on the corpus of hard graphs, from A (to the last
// node for the flow), recording every step's state.
#include <benchmark/benchmark.h>

#include "analysis/step_runs.h"
#include "hard_graphs.h"

namespace {

template <TStepAlgorithm Algorithm>
void Run(const TGraph& graph) {
  benchmark::DoNotOptimize(RecordSteps(graph, Algorithm, 1, graph.NodeCount));
}

const bool Registered = [] {
  RegisterOnHardGraphs("StepsDijkstra", Run<TStepAlgorithm::Dijkstra>);
  RegisterOnHardGraphs("StepsPrim", Run<TStepAlgorithm::Prim>);
  RegisterOnHardGraphs("StepsBreadthFirst", Run<TStepAlgorithm::BreadthFirst>);
  RegisterOnHardGraphs("StepsDepthFirst", Run<TStepAlgorithm::DepthFirst>);
  RegisterOnHardGraphs("StepsTopological", Run<TStepAlgorithm::Topological>);
  RegisterOnHardGraphs("StepsEuler", Run<TStepAlgorithm::Euler>);
  RegisterOnHardGraphs("StepsFlow", Run<TStepAlgorithm::Flow>);
  return true;
}();

}  // namespace
