// The editor on the complete 26-node directed graph with node and edge
// weights, driven through the real editor loop and a real presenter over an
// in-memory terminal: one key handled and its change presented per
// iteration. A key that changes the graph (Space, setting and clearing one
// edge; Ctrl+Z and Ctrl+Y undoing and redoing the full graph) must stay
// under 2 ms; a cursor step must send at most 300 bytes by
// kitty and sixel, and by blocks only the cells that changed. The
// counters give the bytes (and, for blocks, the cells) sent per key, and
// the slowest key in milliseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/graph_editor.h"
#include "key_bench_screen.h"
#include "make_examples/example_graphs.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"

namespace {

template <typename TEncoder>
void EditorKeys(benchmark::State& state, TTermSize size, std::vector<TKeyCode> setUp,
                std::vector<TKeyCode> repeated) {
  auto graph = MakeWeightedCompleteGraph(26, true);
  RunOnKeyBenchScreen(state, std::make_unique<TEncoder>(), size, std::move(setUp), std::move(repeated),
                      [&graph] { EditGraph(*graph); });
}

// Kitty and sixel at the picture's own size (100 x 31 cells of 8 x 16),
// blocks in an 80 x 25 terminal such as tmux.
constexpr TTermSize PixelTerminal{100, 31};
constexpr TTermSize BlocksTerminal{80, 25};

// Node Z's neighbour Y as the edge start: Space sets and clears the edge
// between them, and each time the whole drawing area is drawn again.
const std::vector<TKeyCode> StartOnY = {kbShiftTab, kbShiftTab, 'S', kbTab};
const std::vector<TKeyCode> SpaceKey = {kbSpace};
// Steps right and back through the middle, where the edges are densest;
// by blocks 20 pixels in the empty top-left corner, where a cell changes (in
// the middle the cells' glyphs and colours stay as the edges make them).
const std::vector<TKeyCode> RightLeft = {kbRight, kbLeft};
const std::vector<TKeyCode> ToTopLeft = {kbCtrlLeft, kbCtrlLeft, kbCtrlLeft, kbCtrlLeft, kbCtrlLeft, kbCtrlLeft,
                                         kbCtrlLeft, kbCtrlLeft, kbCtrlLeft, kbCtrlLeft, kbCtrlLeft, kbPgUp,
                                         kbPgUp, kbPgUp, kbPgUp, kbPgUp, kbPgUp, kbPgUp, kbPgUp, kbPgUp, kbPgUp,
                                         kbPgUp};
const std::vector<TKeyCode> FarRightLeft = {kbCtrlRight, kbCtrlLeft};

void BM_EditorEdgeKeyKitty(benchmark::State& s) { EditorKeys<TKittyEncoder>(s, PixelTerminal, StartOnY, SpaceKey); }
void BM_EditorEdgeKeySixel(benchmark::State& s) { EditorKeys<TSixelEncoder>(s, PixelTerminal, StartOnY, SpaceKey); }
void BM_EditorEdgeKeyBlocks(benchmark::State& s) { EditorKeys<TBlocksEncoder>(s, BlocksTerminal, StartOnY, SpaceKey); }
void BM_EditorCursorKeyKitty(benchmark::State& s) { EditorKeys<TKittyEncoder>(s, PixelTerminal, {}, RightLeft); }
void BM_EditorCursorKeySixel(benchmark::State& s) { EditorKeys<TSixelEncoder>(s, PixelTerminal, {}, RightLeft); }
// The same in windows where kitty and sixel shrink or enlarge the picture
// (60 x 21 and 160 x 60 cells: 480 x 336 and 1280 x 960 pixels).
constexpr TTermSize SmallWindow{60, 21};
constexpr TTermSize LargeWindow{160, 60};
void BM_EditorEdgeKeyKitty480x336(benchmark::State& s) { EditorKeys<TKittyEncoder>(s, SmallWindow, StartOnY, SpaceKey); }
void BM_EditorEdgeKeySixel480x336(benchmark::State& s) { EditorKeys<TSixelEncoder>(s, SmallWindow, StartOnY, SpaceKey); }
void BM_EditorEdgeKeySixel1280x960(benchmark::State& s) { EditorKeys<TSixelEncoder>(s, LargeWindow, StartOnY, SpaceKey); }
void BM_EditorCursorKeyKitty480x336(benchmark::State& s) { EditorKeys<TKittyEncoder>(s, SmallWindow, {}, RightLeft); }
void BM_EditorCursorKeySixel480x336(benchmark::State& s) { EditorKeys<TSixelEncoder>(s, SmallWindow, {}, RightLeft); }
void BM_EditorCursorKeyKitty1280x960(benchmark::State& s) { EditorKeys<TKittyEncoder>(s, LargeWindow, {}, RightLeft); }
void BM_EditorCursorKeySixel1280x960(benchmark::State& s) { EditorKeys<TSixelEncoder>(s, LargeWindow, {}, RightLeft); }
// Every edge taken away and put back (Alt+U, Alt+T), then that step undone
// and redone in turn, the whole graph drawn again each time.
const std::vector<TKeyCode> NoEdgesThenFull = {kbAltU, kbAltT};
const std::vector<TKeyCode> UndoRedo = {kbCtrlZ, kbCtrlY};
void BM_EditorUndoKeyKitty(benchmark::State& s) { EditorKeys<TKittyEncoder>(s, PixelTerminal, NoEdgesThenFull, UndoRedo); }
void BM_EditorCursorKeyBlocks(benchmark::State& s) { EditorKeys<TBlocksEncoder>(s, BlocksTerminal, ToTopLeft, FarRightLeft); }

BENCHMARK(BM_EditorEdgeKeyKitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorEdgeKeySixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorEdgeKeyBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeyKitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeySixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeyBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorUndoKeyKitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorEdgeKeyKitty480x336)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorEdgeKeySixel480x336)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorEdgeKeySixel1280x960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeyKitty480x336)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeySixel480x336)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeyKitty1280x960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorCursorKeySixel1280x960)->Unit(benchmark::kMicrosecond);

}  // namespace
