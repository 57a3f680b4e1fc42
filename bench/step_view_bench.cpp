// Step through on the complete 26-node directed graph with node and edge
// weights, through the real step loop and a real presenter over an
// in-memory terminal: one step forward or back drawn and presented per
// iteration, by kitty and sixel at the picture's own size (100 x 31 cells
// of 8 x 16) and by blocks in an 80 x 25 terminal such as tmux. Each
// redraws the whole picture and sends what differs; a step must take at
// most 2 ms on average, else the run ends with an error. Dijkstra's run
// marks the tree and the waiting edges and fills a table of 26 nodes; the
// flow's labels all 650 edges with flow/capacity. The counters give the
// bytes (and, for blocks, the cells) sent per step, the mean and the
// slowest step in milliseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "display/graphics_mode.h"
#include "display/step_view.h"
#include "key_bench_screen.h"
#include "make_examples/example_graphs.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"

namespace {

constexpr double MostStepMs = 2.0;
constexpr TTermSize PixelTerminal{100, 31};
constexpr TTermSize BlocksTerminal{80, 25};

// From A (to Z for the flow); twelve steps on to the middle of the run,
// then a step forward and a step back in turn.
template <typename TEncoder>
void StepKeys(benchmark::State& state, TStepAlgorithm algorithm, TTermSize size) {
  auto graph = MakeWeightedCompleteGraph(26, true);
  const TStepRun run = RecordSteps(*graph, algorithm, 1, 26);
  if (run.Steps.size() < 14) {
    state.SkipWithError("the run has too few steps");
    return;
  }
  const std::vector<TKeyCode> toTheMiddle(12, kbRight);
  const double ms = RunOnKeyBenchScreen(state, std::make_unique<TEncoder>(), size, toTheMiddle, {kbRight, kbLeft},
                                        [&] { StepThrough(*GraphicsScreen(), *graph, run, 0); });
  if (ms > MostStepMs) state.SkipWithError(("a step took " + std::to_string(ms) + " ms, more than 2").c_str());
}

void BM_StepDijkstraKitty(benchmark::State& s) { StepKeys<TKittyEncoder>(s, TStepAlgorithm::Dijkstra, PixelTerminal); }
void BM_StepDijkstraSixel(benchmark::State& s) { StepKeys<TSixelEncoder>(s, TStepAlgorithm::Dijkstra, PixelTerminal); }
void BM_StepDijkstraBlocks(benchmark::State& s) {
  StepKeys<TBlocksEncoder>(s, TStepAlgorithm::Dijkstra, BlocksTerminal);
}
void BM_StepFlowKitty(benchmark::State& s) { StepKeys<TKittyEncoder>(s, TStepAlgorithm::Flow, PixelTerminal); }
void BM_StepFlowSixel(benchmark::State& s) { StepKeys<TSixelEncoder>(s, TStepAlgorithm::Flow, PixelTerminal); }
void BM_StepFlowBlocks(benchmark::State& s) { StepKeys<TBlocksEncoder>(s, TStepAlgorithm::Flow, BlocksTerminal); }

BENCHMARK(BM_StepDijkstraKitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepDijkstraSixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepDijkstraBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepFlowKitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepFlowSixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepFlowBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
