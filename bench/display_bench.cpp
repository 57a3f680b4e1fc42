// Drawing a whole graph as the editor does after every key, and its picture
// as --render writes it: the complete 26-node directed graph with node and
// edge weights, every edge both ways (325 lines, 650 arrowheads and
// weights, 26 nodes), with a current and a start node. Drawing must stay
// well under half a millisecond.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "make_examples/example_graphs.h"
#include "present/kitty_encoder.h"
#include "present/terminal_presenter.h"
#include "term/memory_terminal.h"

namespace {

void BM_DrawGraphCompleteDirected26(benchmark::State& state) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  const auto graph = MakeWeightedCompleteGraph(26, true);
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
  DrawGraph(*MakeWeightedCompleteGraph(26, true), 0, 0, nullptr);
  std::string bytes, error;
  for (auto _ : state) {
    EncodePng(GraphicsFrame(), bytes, error);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  CloseGraph();
}
BENCHMARK(BM_EncodePngOfCompleteDirected26)->Unit(benchmark::kMicrosecond);

// F7 to the first whole frame on kitty: the switch to the graphics screen,
// the drawing of the weighted example and its picture written to the
// terminal, then back.
void BM_ViewToFirstFrameKitty(benchmark::State& state) {
  TMemoryTerminal terminal({100, 30});
  SetGraphicsScreenOpener([&terminal]() -> std::unique_ptr<TPresenter> {
    return std::make_unique<TTerminalPresenter>(terminal, std::make_unique<TKittyEncoder>());
  });
  std::unique_ptr<TGraph> graph;
  for (TExampleGraph& example : MakeExampleGraphs())
    if (example.FileName == "weighted.grf") graph = std::move(example.Graph);
  for (auto _ : state) {
    EnterGraphics();
    DrawGraph(*graph, 0, 0, nullptr);
    GraphicsScreen()->Present(GraphicsFrame());
    LeaveGraphics();
    terminal.ClearRawOutput();
  }
  SetGraphicsScreenOpener(nullptr);
}
BENCHMARK(BM_ViewToFirstFrameKitty)->Unit(benchmark::kMillisecond);

}  // namespace
