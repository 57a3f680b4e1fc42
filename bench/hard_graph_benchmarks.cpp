#include <benchmark/benchmark.h>

#include "hard_graphs.h"

void RegisterOnHardGraphs(const std::string& prefix, void (*run)(const TGraph&)) {
  for (THardGraph& hard : MakeHardGraphs()) {
    std::shared_ptr<TGraph> graph(std::move(hard.Graph));
    benchmark::RegisterBenchmark((prefix + "/" + hard.Name).c_str(), [graph, run](benchmark::State& state) {
      for (auto _ : state) {
        run(*graph);
        benchmark::ClobberMemory();
      }
    })->Unit(benchmark::kMicrosecond);
  }
}
