// The presenters' encoders on an example graph as the View command shows
// it (weighted.grf, drawn by the real drawing): a whole frame, and the
// editor's 11 x 11 cursor moved once, with the bytes each sends as counters. The kitty picture is sent as a 4-bit PNG; its
// alternative, zlib-compressed RGB (f=24, o=z), is measured beside it.
#include <benchmark/benchmark.h>

#include "bgi/graphics.h"
#include "deflate.h"
#include "display/graph_drawing.h"
#include "make_examples/example_graphs.h"
#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"
#include "test_pictures.h"

namespace {

const TTerminalGeometry Kitty100x30{100, 30, 8, 19};
const TTerminalGeometry Xterm120x40{120, 40, 6, 13};
const TTerminalGeometry Xterm80x24{80, 24, 6, 13};
const TTerminalGeometry Tmux80x25{80, 25, 8, 16};
constexpr TPixelRect WholeScreen{0, 0, ScreenWidth - 1, ScreenHeight - 1};

// The blocks as a terminal of the C locale gets them: characters from
// ASCII and the line-drawing set instead of quadrants.
class TCLocaleBlocksEncoder : public TBlocksEncoder {
 public:
  TCLocaleBlocksEncoder()
      : TBlocksEncoder({TColourMode::Colour16, TBlockGlyphs::Quadrants, TGlyphSet::ForCharset("ANSI_X3.4-1968")}) {}
};

// The View picture of the weighted example.
TFrameBuffer ExamplePicture() {
  for (TExampleGraph& example : MakeExampleGraphs()) {
    if (example.FileName != "weighted.grf") continue;
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    DrawGraph(*example.Graph, 0, 0, nullptr);
    TFrameBuffer picture = GraphicsFrame();
    CloseGraph();
    picture.TakeChanges();
    return picture;
  }
  return {};
}

template <typename TEncoder>
void FullFrame(benchmark::State& state, const TTerminalGeometry& geometry) {
  TFrameBuffer frame = ExamplePicture();
  size_t bytes = 0;
  for (auto _ : state) {
    TEncoder encoder;
    std::string out;
    encoder.Encode(frame, std::span(&WholeScreen, 1), geometry, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The editor's cursor drawn (in XOR, so every other time it goes away
// again) and sent: what one cursor step costs.
template <typename TEncoder>
void CursorMove(benchmark::State& state, const TTerminalGeometry& geometry) {
  TFrameBuffer frame = ExamplePicture();
  TEncoder encoder;
  std::string out;
  encoder.Encode(frame, std::span(&WholeScreen, 1), geometry, out);
  const TPixelRect cursor{395, 230, 405, 240};
  size_t bytes = 0;
  for (auto _ : state) {
    DrawCursor(frame, 400, 235);
    out.clear();
    encoder.Encode(frame, std::span(&cursor, 1), geometry, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_KittyFullFrame(benchmark::State& state) { FullFrame<TKittyEncoder>(state, Kitty100x30); }
void BM_KittyCursorMove(benchmark::State& state) { CursorMove<TKittyEncoder>(state, Kitty100x30); }
void BM_SixelFullFrame(benchmark::State& state) { FullFrame<TSixelEncoder>(state, Xterm120x40); }
void BM_SixelCursorMove(benchmark::State& state) { CursorMove<TSixelEncoder>(state, Xterm120x40); }
void BM_SixelFullFrameShrunk(benchmark::State& state) { FullFrame<TSixelEncoder>(state, Xterm80x24); }
void BM_BlocksFullFrame(benchmark::State& state) { FullFrame<TBlocksEncoder>(state, Tmux80x25); }
void BM_BlocksCursorMove(benchmark::State& state) { CursorMove<TBlocksEncoder>(state, Tmux80x25); }
void BM_BlocksCLocaleFullFrame(benchmark::State& state) { FullFrame<TCLocaleBlocksEncoder>(state, Tmux80x25); }
void BM_BlocksCLocaleCursorMove(benchmark::State& state) {
  CursorMove<TCLocaleBlocksEncoder>(state, Tmux80x25);
}

// The kitty alternative not taken: the whole screen as RGB through zlib,
// base64 as it would be sent.
void BM_KittyFullFrameAsZlibRgb(benchmark::State& state) {
  TFrameBuffer frame = ExamplePicture();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string rgb;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        const TRgb colour = StandardPalette()[frame.At(x, y)];
        rgb += {static_cast<char>(colour.R), static_cast<char>(colour.G), static_cast<char>(colour.B)};
      }
    bytes = (ZlibCompress(rgb).size() + 2) / 3 * 4;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_KittyFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KittyFullFrameAsZlibRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KittyCursorMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixelFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixelFullFrameShrunk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixelCursorMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlocksFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlocksCursorMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlocksCLocaleFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlocksCLocaleCursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace
