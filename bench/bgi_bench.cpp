// The graphics calls drawing what a complete 26-node graph needs: the
// cleared drawing area, 325 lines between nodes on a circle, 26 node
// squares with their letters and 26 weights. It must take well under a
// millisecond, so that the editor can redraw after every key.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"

namespace {

constexpr int Nodes = 26;

std::vector<TPixelPoint> NodesOnACircle() {
  std::vector<TPixelPoint> nodes;
  for (int i = 1; i <= Nodes; ++i) {
    const double angle = 2.0 * i * M_PI / Nodes;
    nodes.push_back({static_cast<int>(std::lround(210.5 * std::cos(angle))) + 230,
                     static_cast<int>(std::lround(210.5 * std::sin(angle))) + 235});
  }
  return nodes;
}

void DrawCompleteGraph(const std::vector<TPixelPoint>& nodes) {
  SetViewPort(175, 4, 635, 475, true);
  ClearViewPort();
  SetTextJustify(CenterText, TopText);
  SetColor(Cyan);
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t j = i + 1; j < nodes.size(); ++j) Line(nodes[i].X, nodes[i].Y, nodes[j].X, nodes[j].Y);
  }
  SetTextJustify(LeftText, TopText);
  SetFillStyle(SolidFill, LightGray);
  SetColor(LightGray);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TPixelPoint p = nodes[i];
    Bar(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    OutTextXY(p.X - 12, p.Y - 12, std::string(1, static_cast<char>('A' + i)));
    OutTextXY(p.X + 4, p.Y + 4, std::to_string(-100 * static_cast<int>(i)));
  }
}

void BM_DrawCompleteGraph26(benchmark::State& state) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  const std::vector<TPixelPoint> nodes = NodesOnACircle();
  for (auto _ : state) {
    DrawCompleteGraph(nodes);
    benchmark::DoNotOptimize(GraphicsFrame().TakeChanges());
  }
  CloseGraph();
}
BENCHMARK(BM_DrawCompleteGraph26)->Unit(benchmark::kMicrosecond);

void BM_EncodePngOfCompleteGraph26(benchmark::State& state) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  DrawCompleteGraph(NodesOnACircle());
  std::string bytes, error;
  for (auto _ : state) {
    EncodePng(GraphicsFrame(), bytes, error);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  CloseGraph();
}
BENCHMARK(BM_EncodePngOfCompleteGraph26)->Unit(benchmark::kMicrosecond);

}  // namespace
