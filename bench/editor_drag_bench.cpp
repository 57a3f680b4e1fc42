// A node dragged with the mouse in the editor, through the real editor
// loop and a real presenter over an in-memory terminal: one motion of the
// drag handled and its picture presented per iteration, each shown before
// the next comes, as at 60 motions a second. Each motion must be handled
// and presented within 2 ms (max_ms gives the slowest) and send at most
// the cursor's 300 bytes plus what the node's move alone sends: that is
// measured beforehand for every step of the drag, by presenting the
// picture with the node at the step's start and then at its end, without
// the cursor (bytes/motion and budget/motion; over_budget counts the
// motions that sent more, and must stay 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bgi/graphics.h"
#include "display/drawing_area.h"
#include "display/editor_screen.h"
#include "display/graph_drawing.h"
#include "display/graph_editor.h"
#include "display/graphics_mode.h"
#include "make_examples/example_graphs.h"
#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"
#include "present/terminal_presenter.h"
#include "term/memory_terminal.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr size_t CursorBudget = 300;
constexpr int DraggedNode = 1;

// The drag's path: from the node's place 40 steps of 3 pixels across and 2
// down or up, towards the middle of the drawing area, then back, over and
// over.
std::vector<TAreaPoint> DragPath(TAreaPoint from) {
  const int dx = from.X < AreaCentre.X ? 3 : -3, dy = from.Y < AreaCentre.Y ? 2 : -2;
  std::vector<TAreaPoint> path;
  for (int step = 0; step < 40; ++step) path.push_back({from.X + dx * step, from.Y + dy * step});
  for (int step = 40; step > 0; --step) path.push_back({from.X + dx * step, from.Y + dy * step});
  return path;
}

TScreenMouse MouseAt(TMouseAction action, TAreaPoint at) {
  TScreenMouse mouse;
  mouse.Action = action;
  mouse.Button = TMouseButton::Left;
  const TPixelPoint pixel = ScreenPixelOf(at);
  mouse.Pixel = pixel;
  mouse.Covers = {pixel.X, pixel.Y, pixel.X, pixel.Y};
  return mouse;
}

// What moving the node alone sends, for every step of the path (from
// point i to the next): the editor's screen with the node at the step's
// start, then at its end. The node is left where it was.
template <typename TEncoder>
std::vector<size_t> NodeMoveBytes(TGraph& graph, TTermSize size, const std::vector<TAreaPoint>& path) {
  const TAreaPoint place = NodePosition(graph, DraggedNode);
  std::vector<size_t> bytes;
  TMemoryTerminal terminal(size);
  TTerminalPresenter presenter(terminal, std::make_unique<TEncoder>());
  for (size_t i = 0; i < path.size(); ++i) {
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    DrawHelpPanel();
    DrawEditorFrame();
    SetNodePosition(graph, DraggedNode, path[i]);
    DrawGraph(graph, DraggedNode, 0, nullptr);
    TFrameBuffer before = GraphicsFrame();
    presenter.Present(before);  // a framebuffer not seen before: whole
    SetNodePosition(graph, DraggedNode, path[(i + 1) % path.size()]);
    DrawGraph(graph, DraggedNode, 0, nullptr);
    before = GraphicsFrame();
    presenter.Present(before);
    bytes.push_back(presenter.LastWrite().size());
    presenter.Leave();
    CloseGraph();
  }
  SetNodePosition(graph, DraggedNode, place);
  return bytes;
}

// The press on the node, then one motion along the path per iteration,
// each shown before the next is read; the release and Esc at the end.
class TDragScreen : public TPresenter {
 public:
  TDragScreen(benchmark::State& state, std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
              std::vector<TAreaPoint> path, std::vector<size_t> budgets)
      : State(state), Terminal(size), Inner(Terminal, std::move(encoder)), Path(std::move(path)),
        Budgets(std::move(budgets)) {}

  // Motion m (from 1) goes to point m - 1 of the path, from the one
  // before it (the last for the first): the node's step from point m - 2.
  void Present(TFrameBuffer& frame) override {
    Inner.Present(frame);
    Terminal.ClearRawOutput();
    if (Motions == 0 || Ended) return;
    const size_t sent = Inner.LastWrite().size();
    Bytes += sent;
    const size_t budget = CursorBudget + Budgets[(Motions + Budgets.size() - 2) % Budgets.size()];
    Budget += budget;
    OverBudget += sent > budget;
  }
  void Leave() override { Inner.Leave(); }

  size_t Bytes = 0, Budget = 0, OverBudget = 0;
  double MaxMs = 0;

 protected:
  std::optional<TScreenEvent> PollEvent() override { return std::nullopt; }
  TScreenEvent WaitEvent() override {
    const TClock::time_point now = TClock::now();
    if (Motions > 0) MaxMs = std::max(MaxMs, std::chrono::duration<double, std::milli>(now - Last).count());
    Last = now;
    if (!Pressed) {
      Pressed = true;
      return TScreenEvent::OfMouse(MouseAt(TMouseAction::Press, Path.back()));
    }
    if (Ended) return TScreenEvent::OfKey({false, 27});
    if (!State.KeepRunning()) {
      Ended = true;
      return TScreenEvent::OfMouse(MouseAt(TMouseAction::Release, Path[Motions % Path.size()]));
    }
    return TScreenEvent::OfMouse(MouseAt(TMouseAction::Motion, Path[Motions++ % Path.size()]));
  }

 private:
  benchmark::State& State;
  TMemoryTerminal Terminal;
  TTerminalPresenter Inner;
  std::vector<TAreaPoint> Path;
  std::vector<size_t> Budgets;
  size_t Motions = 0;
  bool Pressed = false, Ended = false;
  TClock::time_point Last;
};

template <typename TEncoder>
void EditorDrag(benchmark::State& state, std::unique_ptr<TGraph> graph, TTermSize size) {
  // The press lands on the node where the path starts and ends.
  const std::vector<TAreaPoint> path = DragPath(NodePosition(*graph, DraggedNode));
  SetNodePosition(*graph, DraggedNode, path.back());
  const std::vector<size_t> budgets = NodeMoveBytes<TEncoder>(*graph, size, path);
  TDragScreen* screen = nullptr;
  SetGraphicsScreenOpener([&]() -> std::unique_ptr<TPresenter> {
    auto made = std::make_unique<TDragScreen>(state, std::make_unique<TEncoder>(), size, path, budgets);
    screen = made.get();
    return made;
  });
  // The counters are read before the graphics screen goes with LeaveGraphics.
  EnterGraphics();
  EditGraph(*graph);
  const auto motions = static_cast<double>(state.iterations());
  state.counters["bytes/motion"] = static_cast<double>(screen->Bytes) / motions;
  state.counters["budget/motion"] = static_cast<double>(screen->Budget) / motions;
  state.counters["over_budget"] = static_cast<double>(screen->OverBudget);
  state.counters["max_ms"] = screen->MaxMs;
  LeaveGraphics();
  SetGraphicsScreenOpener(nullptr);
}

// Kitty and sixel at the picture's own size (100 x 31 cells of 8 x 16),
// blocks in an 80 x 25 terminal such as tmux. Node A of the complete
// directed 26-node graph with every weight, its 50 edges and their weights
// moving with it, and of a triangle.
constexpr TTermSize PixelTerminal{100, 31};
constexpr TTermSize BlocksTerminal{80, 25};

void BM_EditorDragComplete26Kitty(benchmark::State& s) {
  EditorDrag<TKittyEncoder>(s, MakeWeightedCompleteGraph(26, true), PixelTerminal);
}
void BM_EditorDragComplete26Sixel(benchmark::State& s) {
  EditorDrag<TSixelEncoder>(s, MakeWeightedCompleteGraph(26, true), PixelTerminal);
}
void BM_EditorDragComplete26Blocks(benchmark::State& s) {
  EditorDrag<TBlocksEncoder>(s, MakeWeightedCompleteGraph(26, true), BlocksTerminal);
}
void BM_EditorDragTriangleKitty(benchmark::State& s) {
  EditorDrag<TKittyEncoder>(s, MakeWeightedCompleteGraph(3, false), PixelTerminal);
}
void BM_EditorDragTriangleSixel(benchmark::State& s) {
  EditorDrag<TSixelEncoder>(s, MakeWeightedCompleteGraph(3, false), PixelTerminal);
}
void BM_EditorDragTriangleBlocks(benchmark::State& s) {
  EditorDrag<TBlocksEncoder>(s, MakeWeightedCompleteGraph(3, false), BlocksTerminal);
}

BENCHMARK(BM_EditorDragComplete26Kitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorDragComplete26Sixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorDragComplete26Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorDragTriangleKitty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorDragTriangleSixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorDragTriangleBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
