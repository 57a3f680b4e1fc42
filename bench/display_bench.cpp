// Drawing a whole graph as the editor does after every key, and its picture
// as --render writes it: the complete 26-node directed graph with node and
// edge weights, every edge both ways (325 lines, 650 arrowheads and
// weights, 26 nodes), with a current and a start node. Drawing must stay
// well under half a millisecond.
#include <benchmark/benchmark.h>

#include <string>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"
#include "display/graph_drawing.h"
#include "make_examples/example_graphs.h"

namespace {

void BM_DrawGraphCompleteDirected26(benchmark::State& state) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  const auto graph = MakeCompleteGraph(26, true);
  for (auto _ : state) {
    DrawGraph(*graph, 3, 7, nullptr);
    benchmark::DoNotOptimize(GraphicsFrame().TakeChanges());
  }
  CloseGraph();
}
BENCHMARK(BM_DrawGraphCompleteDirected26)->Unit(benchmark::kMicrosecond);

void BM_EncodePngOfCompleteDirected26(benchmark::State& state) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  DrawGraph(*MakeCompleteGraph(26, true), 0, 0, nullptr);
  std::string bytes, error;
  for (auto _ : state) {
    EncodePng(GraphicsFrame(), bytes, error);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  CloseGraph();
}
BENCHMARK(BM_EncodePngOfCompleteDirected26)->Unit(benchmark::kMicrosecond);

}  // namespace
