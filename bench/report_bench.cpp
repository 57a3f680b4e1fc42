// Building the full report of the largest graph, in memory and as a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "analysis/run_analyses.h"
#include "make_examples/example_graphs.h"
#include "report/report_writer.h"

namespace {

std::unique_ptr<TGraph> AnalysedComplete26(bool directed) {
  std::unique_ptr<TGraph> graph = MakeWeightedCompleteGraph(MaxNodes, directed);
  RunSelectedAnalyses(*graph, AnalysisAll);
  return graph;
}

void BM_BuildReportComplete26(benchmark::State& state) {
  const std::unique_ptr<TGraph> graph = AnalysedComplete26(state.range(0) != 0);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string report = BuildReport(*graph, InputAll, AnalysisAll, 0);
    bytes = report.size();
    benchmark::DoNotOptimize(report.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildReportComplete26)->ArgName("directed")->Arg(0)->Arg(1);

// The file goes to memory-backed /dev/shm so that the disk does not count,
// only the writer and the safe replacement of the old file.
void BM_WriteReportComplete26(benchmark::State& state) {
  const std::unique_ptr<TGraph> graph = AnalysedComplete26(false);
  const std::string path = "/dev/shm/vorna_bench_" + std::to_string(getpid()) + ".txt";
  for (auto _ : state) {
    if (!WriteReport(*graph, path, InputAll, AnalysisAll, 0)) {
      state.SkipWithError("cannot write to /dev/shm");
      break;
    }
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_WriteReportComplete26);

}  // namespace
