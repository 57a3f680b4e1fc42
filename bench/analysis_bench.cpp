// All nine analyses, as the report runs them, on the largest graph there is.
#include <benchmark/benchmark.h>

#include "analysis/analysis_kinds.h"
#include "analysis/run_analyses.h"
#include "make_examples/example_graphs.h"

namespace {

void BM_AllAnalysesComplete26(benchmark::State& state) {
  std::unique_ptr<TGraph> graph = MakeWeightedCompleteGraph(MaxNodes, state.range(0) != 0);
  for (auto _ : state) {
    ClearResults(*graph);
    RunSelectedAnalyses(*graph, AnalysisAll);
    benchmark::DoNotOptimize(graph->TreeCost);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AllAnalysesComplete26)->ArgName("directed")->Arg(0)->Arg(1);

}  // namespace

namespace {

// One analysis at a time (bit number as the argument), from cleared results,
// to show where the time of the whole run goes.
void BM_OneAnalysisComplete26(benchmark::State& state) {
  std::unique_ptr<TGraph> graph = MakeWeightedCompleteGraph(MaxNodes, false);
  const auto bit = static_cast<uint16_t>(1u << state.range(0));
  for (auto _ : state) {
    ClearResults(*graph);
    RunSelectedAnalyses(*graph, bit);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OneAnalysisComplete26)
    ->ArgName("bit")
    ->DenseRange(0, static_cast<int>(ReportAnalysisKinds().size()) - 1);

}  // namespace
