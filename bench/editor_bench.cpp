// The editor on the complete 26-node directed graph with node and edge
// weights, driven through the real editor loop and a real presenter over an
// in-memory terminal: one key handled and its change presented per
// iteration. A key that changes the graph (Space, setting and clearing one
// edge; Ctrl+Z and Ctrl+Y undoing and redoing the full graph) must stay
// under 2 ms; a cursor step must send at most 300 bytes by
// kitty and sixel, and by blocks only the cells that changed. The
// counters give the bytes (and, for blocks, the cells) sent per key.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/graph_editor.h"
#include "display/graphics_mode.h"
#include "make_examples/example_graphs.h"
#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"
#include "present/terminal_presenter.h"
#include "term/keys.h"
#include "term/memory_terminal.h"

namespace {

// Keys for the editor while the benchmark runs: first the set-up keys, then
// the repeated ones, one iteration each, and Esc when the benchmark is done.
// Every key is shown before the next is read, as for a person typing.
class TBenchScreen : public TPresenter {
 public:
  TBenchScreen(benchmark::State& state, std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
               std::vector<TKeyCode> setUp, std::vector<TKeyCode> repeated)
      : State(state), Blocks(dynamic_cast<TBlocksEncoder*>(encoder.get())), Terminal(size),
        Inner(Terminal, std::move(encoder)), SetUp(std::move(setUp)), Repeated(std::move(repeated)) {}

  void Present(TFrameBuffer& frame) override {
    if (Blocks) Before = Blocks->Cells();
    Inner.Present(frame);
    if (Counting) Bytes += Inner.LastWrite().size();
    if (Counting && Blocks) CountChangedCells();
    Terminal.ClearRawOutput();
  }
  void Leave() override { Inner.Leave(); }

  size_t Bytes = 0;
  size_t Cells = 0;

 protected:
  std::optional<TScreenEvent> PollEvent() override { return std::nullopt; }
  TScreenEvent WaitEvent() override {
    const TKeyCode key = NextKey();
    if (KeyCharCode(key) == 0) return TScreenEvent::OfKey({true, KeyScanCode(key)});
    return TScreenEvent::OfKey({false, KeyCharCode(key)});
  }

 private:
  TKeyCode NextKey() {
    if (Next < SetUp.size()) return SetUp[Next++];
    Counting = true;
    if (!State.KeepRunning()) return kbEsc;
    return Repeated[Next++ % Repeated.size()];
  }
  void CountChangedCells() {
    const std::vector<TBlockCell>& after = Blocks->Cells();
    for (size_t i = 0; i < after.size() && i < Before.size(); ++i) Cells += after[i] != Before[i];
  }

  benchmark::State& State;
  TBlocksEncoder* Blocks;
  TMemoryTerminal Terminal;
  TTerminalPresenter Inner;
  std::vector<TKeyCode> SetUp, Repeated;
  size_t Next = 0;
  bool Counting = false;
  std::vector<TBlockCell> Before;
};

template <typename TEncoder>
void EditorKeys(benchmark::State& state, TTermSize size, std::vector<TKeyCode> setUp,
                std::vector<TKeyCode> repeated) {
  auto graph = MakeWeightedCompleteGraph(26, true);
  TBenchScreen* screen = nullptr;
  SetGraphicsScreenOpener([&]() -> std::unique_ptr<TPresenter> {
    auto made = std::make_unique<TBenchScreen>(state, std::make_unique<TEncoder>(), size, setUp, repeated);
    screen = made.get();
    return made;
  });
  // The counters are read before the graphics screen goes with LeaveGraphics.
  EnterGraphics();
  EditGraph(*graph);
  const auto keys = static_cast<double>(state.iterations());
  state.counters["bytes/key"] = static_cast<double>(screen->Bytes) / keys;
  if (screen->Cells > 0) state.counters["cells/key"] = static_cast<double>(screen->Cells) / keys;
  LeaveGraphics();
  SetGraphicsScreenOpener(nullptr);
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
