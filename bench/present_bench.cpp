// The presenters' encoders on an example graph as the View command shows
// it (weighted.grf, drawn by the real drawing): a whole frame, the editor's
// 11 x 11 cursor moved once, and one weight changed, with the bytes each
// sends as counters. The kitty picture is sent as a 4-bit PNG; its
// alternative, zlib-compressed RGB (f=24, o=z), is measured beside it.
//
// Kitty and sixel are measured in windows of 480 x 336, 640 x 480 and
// 1280 x 960 pixels (8 x 16 cells), where the picture is shrunk, shown
// as it is or enlarged, and each run is held to its budget: a whole frame
// in at most 3 ms and 8 KB by kitty, 12 KB by sixel; a cursor step in at
// most 300 bytes. A run over its budget ends with an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bgi/graphics.h"
#include "deflate.h"
#include "display/graph_drawing.h"
#include "make_examples/example_graphs.h"
#include "present/blocks_encoder.h"
#include "present/frame_diff.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"
#include "test_pictures.h"

namespace {

const TTerminalGeometry Window480x336{60, 21, 8, 16};
const TTerminalGeometry Window640x480{80, 30, 8, 16};
const TTerminalGeometry Window1280x960{160, 60, 8, 16};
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

constexpr double MostFrameMs = 3.0;
constexpr size_t MostCursorBytes = 300;
template <typename TEncoder>
constexpr size_t MostFrameBytes = 8 * 1024;
template <>
constexpr size_t MostFrameBytes<TSixelEncoder> = 12 * 1024;
template <>
constexpr size_t MostFrameBytes<TBlocksEncoder> = 12 * 1024;
template <>
constexpr size_t MostFrameBytes<TCLocaleBlocksEncoder> = 12 * 1024;

// The View picture of the weighted example; its edge B-D weighs `weight`
// where one is given.
TFrameBuffer ExamplePicture(int weight = 0) {
  for (TExampleGraph& example : MakeExampleGraphs()) {
    if (example.FileName != "weighted.grf") continue;
    if (weight != 0) {
      example.Graph->EdgeWeights->At(2, 4) = static_cast<int16_t>(weight);
      example.Graph->EdgeWeights->At(4, 2) = static_cast<int16_t>(weight);
    }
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

void Report(benchmark::State& state, size_t bytes, size_t mostBytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
  if (bytes > mostBytes)
    state.SkipWithError(("sent " + std::to_string(bytes) + " bytes, more than " + std::to_string(mostBytes))
                            .c_str());
}

template <typename TEncoder>
void FullFrame(benchmark::State& state, const TTerminalGeometry& geometry) {
  TFrameBuffer frame = ExamplePicture();
  size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    TEncoder encoder;
    std::string out;
    encoder.Encode(frame, std::span(&WholeScreen, 1), geometry, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  const double perFrame = spent.count() / static_cast<double>(state.iterations());
  if (perFrame > MostFrameMs)
    state.SkipWithError(("a frame took " + std::to_string(perFrame) + " ms, more than 3").c_str());
  Report(state, bytes, MostFrameBytes<TEncoder>);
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
  size_t most = 0;
  for (auto _ : state) {
    DrawCursor(frame, 400, 235);
    out.clear();
    encoder.Encode(frame, std::span(&cursor, 1), geometry, out);
    most = std::max(most, out.size());
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, most, MostCursorBytes);
}

// The weight of edge B-D changed from 15 to 16 and back, the whole picture
// drawn again each time, as the editor does, and narrowed to what differs
// as the terminal presenter does: the text is sent where it stands.
template <typename TEncoder>
void WeightChange(benchmark::State& state, const TTerminalGeometry& geometry) {
  const TFrameBuffer pictures[] = {ExamplePicture(), ExamplePicture(16)};
  TFrameBuffer frame = pictures[0];
  TEncoder encoder;
  TFrameDiff diff;
  std::string out;
  encoder.Encode(frame, std::span(&WholeScreen, 1), geometry, out);
  diff.Rebase(frame);
  size_t most = 0, next = 1;
  for (auto _ : state) {
    frame = pictures[next];
    next = 1 - next;
    const std::vector<TPixelRect> changes = diff.Changes(frame, std::span(&WholeScreen, 1));
    out.clear();
    encoder.Encode(frame, changes, geometry, out);
    most = std::max(most, out.size());
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, most, MostCursorBytes);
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

struct TWindow {
  const char* Name;
  TTerminalGeometry Geometry;
};

// Each measure of kitty and sixel in each window, then the terminals the
// presenters were first measured in.
const bool Registered = [] {
  using benchmark::kMicrosecond, benchmark::kMillisecond;
  const TWindow windows[] = {{"480x336", Window480x336}, {"640x480", Window640x480},
                             {"1280x960", Window1280x960}};
  const auto add = [](const std::string& name, auto run, const TTerminalGeometry& geometry,
                      benchmark::TimeUnit unit) {
    benchmark::RegisterBenchmark(name.c_str(), run, geometry)->Unit(unit);
  };
  for (const TWindow& w : windows) {
    const std::string at = std::string("/") + w.Name;
    add("BM_KittyFullFrame" + at, FullFrame<TKittyEncoder>, w.Geometry, kMillisecond);
    add("BM_SixelFullFrame" + at, FullFrame<TSixelEncoder>, w.Geometry, kMillisecond);
    add("BM_KittyCursorMove" + at, CursorMove<TKittyEncoder>, w.Geometry, kMicrosecond);
    add("BM_SixelCursorMove" + at, CursorMove<TSixelEncoder>, w.Geometry, kMicrosecond);
    add("BM_KittyWeightChange" + at, WeightChange<TKittyEncoder>, w.Geometry, kMicrosecond);
    add("BM_SixelWeightChange" + at, WeightChange<TSixelEncoder>, w.Geometry, kMicrosecond);
  }
  add("BM_KittyFullFrame/Kitty100x30", FullFrame<TKittyEncoder>, Kitty100x30, kMillisecond);
  add("BM_SixelFullFrame/Xterm120x40", FullFrame<TSixelEncoder>, Xterm120x40, kMillisecond);
  add("BM_SixelFullFrame/Xterm80x24", FullFrame<TSixelEncoder>, Xterm80x24, kMillisecond);
  add("BM_BlocksFullFrame/Tmux80x25", FullFrame<TBlocksEncoder>, Tmux80x25, kMillisecond);
  add("BM_BlocksCursorMove/Tmux80x25", CursorMove<TBlocksEncoder>, Tmux80x25, kMicrosecond);
  add("BM_BlocksCLocaleFullFrame/Tmux80x25", FullFrame<TCLocaleBlocksEncoder>, Tmux80x25, kMillisecond);
  add("BM_BlocksCLocaleCursorMove/Tmux80x25", CursorMove<TCLocaleBlocksEncoder>, Tmux80x25,
      kMicrosecond);
  benchmark::RegisterBenchmark("BM_KittyFullFrameAsZlibRgb", BM_KittyFullFrameAsZlibRgb)->Unit(kMillisecond);
  return true;
}();

}  // namespace
