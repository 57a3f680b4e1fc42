// The editor's history on the complete 26-node directed graph with node
// and edge weights, through the real editor loop with every key waiting
// (nothing drawn in between). Undoing a whole-graph step (Alt+T) and doing
// it again must take under 1 ms a key; 1,000 steps must hold under 4 MB,
// made by keys that change whole blocks and, the most there can be, steps
// that each changed all five. The counters give the bytes the history
// counts itself holding and what the heap grew by.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "display/edit_history.h"
#include "display/graph_editor.h"
#include "display/graphics_mode.h"
#include "make_examples/example_graphs.h"
#include "term/keys.h"

namespace {

constexpr double MostUndoMs = 1.0;
constexpr size_t MostHistoryBytes = 4 * 1024 * 1024;

using TMs = std::chrono::duration<double, std::milli>;

// Keys that all wait: the set-up ones, then the repeated ones, one
// iteration each (or, without a state, each once), then Esc. Pictures are
// taken, not shown. Spent is the time from the first repeated key to the
// Esc: what handling the repeated keys took.
class TWaitingKeys : public TPresenter {
 public:
  TWaitingKeys(benchmark::State* state, std::vector<TKeyCode> setUp, std::vector<TKeyCode> repeated)
      : State(state), SetUp(std::move(setUp)), Repeated(std::move(repeated)) {}
  void Present(TFrameBuffer& frame) override { frame.TakeChanges(); }
  void Leave() override {}

  TMs Spent{};

 protected:
  std::optional<TScreenEvent> PollEvent() override { return Next(); }
  TScreenEvent WaitEvent() override { return Next(); }

 private:
  TKeyCode NextKey() {
    if (Index < SetUp.size()) return SetUp[Index];
    const size_t repeat = Index - SetUp.size();
    if (repeat == 0) Started = std::chrono::steady_clock::now();
    const bool more = State ? State->KeepRunning() : repeat < Repeated.size();
    if (more) return Repeated[repeat % Repeated.size()];
    Spent = std::chrono::steady_clock::now() - Started;
    return kbEsc;
  }
  TScreenEvent Next() {
    const TKeyCode key = NextKey();
    ++Index;
    if (KeyCharCode(key) == 0) return TScreenEvent::OfKey({true, KeyScanCode(key)});
    return TScreenEvent::OfKey({false, KeyCharCode(key)});
  }

  benchmark::State* State;
  std::vector<TKeyCode> SetUp, Repeated;
  size_t Index = 0;
  std::chrono::steady_clock::time_point Started;
};

// Runs the editor over the keys on the graph with the history; the time
// the repeated keys took.
TMs Edit(TGraph& graph, TEditHistory& history, std::unique_ptr<TWaitingKeys> keys) {
  TWaitingKeys* screen = keys.get();
  SetGraphicsScreenOpener([&]() -> std::unique_ptr<TPresenter> { return std::move(keys); });
  // The time is read before the graphics screen goes with LeaveGraphics.
  EnterGraphics();
  EditGraph(graph, history);
  const TMs spent = screen->Spent;
  LeaveGraphics();
  SetGraphicsScreenOpener(nullptr);
  return spent;
}

// Alt+U takes every edge away and Alt+T puts all 650 back; that step is
// undone and redone in turn, each undo or redo one iteration.
void BM_EditorUndoWholeGraphStep(benchmark::State& state) {
  auto graph = MakeWeightedCompleteGraph(MaxNodes, true);
  TEditHistory history;
  history.Restart(*graph);
  const TMs spent = Edit(*graph, history,
                         std::make_unique<TWaitingKeys>(&state, std::vector<TKeyCode>{kbAltU, kbAltT},
                                                        std::vector<TKeyCode>{kbCtrlZ, kbCtrlY}));
  const double perKey = spent.count() / static_cast<double>(state.iterations());
  state.counters["us/key"] = 1e3 * perKey;
  if (history.UndoCount() + history.RedoCount() != 2) state.SkipWithError("the steps are not Alt+U and Alt+T");
  if (perKey > MostUndoMs)
    state.SkipWithError(("an undo took " + std::to_string(perKey) + " ms, more than 1").c_str());
}

// Reports the bytes a history of 1,000 steps holds, as it counts them and
// as the heap grew by it, and holds both to 4 MB.
void ReportHistory(benchmark::State& state, const TEditHistory& history, size_t heap) {
  state.counters["steps"] = static_cast<double>(history.UndoCount());
  state.counters["history bytes"] = static_cast<double>(history.Bytes());
  state.counters["heap bytes"] = static_cast<double>(heap);
  if (history.UndoCount() != TEditHistory::MaxSteps) state.SkipWithError("not 1,000 steps");
  if (heap > MostHistoryBytes || history.Bytes() > MostHistoryBytes)
    state.SkipWithError(("the history holds " + std::to_string(heap) + " bytes, more than 4 MB").c_str());
}

// 1,000 steps of the complete graph by keys, each changing one or more
// whole blocks: the two columns (adjacency and places), every edge away,
// the full graph again, the circle (places), and node A deleted and a node
// inserted (every block), in turn.
void BM_EditorHistoryOf1000Steps(benchmark::State& state) {
  const std::vector<TKeyCode> cycle = {kbTab, kbTab, kbAltP, kbAltU, kbAltT, kbAltH, kbEnd, kbTab, kbDel, kbIns};
  std::vector<TKeyCode> keys;
  while (keys.size() < TEditHistory::MaxSteps * cycle.size()) keys.insert(keys.end(), cycle.begin(), cycle.end());
  for (auto _ : state) {
    auto graph = MakeWeightedCompleteGraph(MaxNodes, true);
    const size_t before = mallinfo2().uordblks;
    TEditHistory history;
    history.Restart(*graph);
    Edit(*graph, history, std::make_unique<TWaitingKeys>(nullptr, std::vector<TKeyCode>{}, keys));
    ReportHistory(state, history, mallinfo2().uordblks - before);
  }
}

// The most a step can hold: 1,000 steps each of which changed every one
// of the five blocks of the complete graph.
void BM_EditorHistoryOf1000WholeGraphSteps(benchmark::State& state) {
  for (auto _ : state) {
    auto graph = MakeWeightedCompleteGraph(MaxNodes, true);
    const size_t before = mallinfo2().uordblks;
    TEditHistory history;
    history.Restart(*graph);
    TGraphInput last = *history.Saved();
    for (size_t step = 0; step < TEditHistory::MaxSteps; ++step) {
      const auto value = static_cast<int16_t>(step);
      graph->Adjacency->At(1, 2) = static_cast<int16_t>(step % 2);
      graph->EdgeWeights->At(1, 2) = value;
      (*graph->NodeWeights)[1] = value;
      (*graph->NodeX)[1] = static_cast<int16_t>(step % 461);
      (*graph->NodeY)[1] = static_cast<int16_t>(step % 472);
      TGraphInput next = InputOf(*graph, last);
      history.Record({{last, 1, 0}, {next, 1, 0}});
      last = std::move(next);
    }
    ReportHistory(state, history, mallinfo2().uordblks - before);
  }
}

BENCHMARK(BM_EditorUndoWholeGraphStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorHistoryOf1000Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorHistoryOf1000WholeGraphSteps)->Unit(benchmark::kMillisecond);

}  // namespace
