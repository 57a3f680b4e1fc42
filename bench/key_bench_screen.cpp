#include "key_bench_screen.h"

#include <algorithm>

#include "display/graphics_mode.h"

TKeyBenchScreen::TKeyBenchScreen(benchmark::State& state, std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
                                 std::vector<TKeyCode> setUp, std::vector<TKeyCode> repeated)
    : State(state), Blocks(dynamic_cast<TBlocksEncoder*>(encoder.get())), Terminal(size),
      Inner(Terminal, std::move(encoder)), SetUp(std::move(setUp)), Repeated(std::move(repeated)) {}

void TKeyBenchScreen::Present(TFrameBuffer& frame) {
  if (Blocks) Before = Blocks->Cells();
  Inner.Present(frame);
  if (Counting) Bytes += Inner.LastWrite().size();
  if (Counting && Blocks) CountChangedCells();
  Terminal.ClearRawOutput();
}

TScreenEvent TKeyBenchScreen::WaitEvent() {
  const TClock::time_point now = TClock::now();
  if (Counting) {
    const double ms = std::chrono::duration<double, std::milli>(now - LastRead).count();
    MaxMs = std::max(MaxMs, ms);
    TotalMs += ms;
  }
  const TKeyCode key = NextKey();
  LastRead = TClock::now();
  if (KeyCharCode(key) == 0) return TScreenEvent::OfKey({true, KeyScanCode(key)});
  return TScreenEvent::OfKey({false, KeyCharCode(key)});
}

TKeyCode TKeyBenchScreen::NextKey() {
  if (Next < SetUp.size()) return SetUp[Next++];
  Counting = true;
  if (!State.KeepRunning()) return kbEsc;
  return Repeated[Next++ % Repeated.size()];
}

void TKeyBenchScreen::CountChangedCells() {
  const std::vector<TBlockCell>& after = Blocks->Cells();
  for (size_t i = 0; i < after.size() && i < Before.size(); ++i) Cells += after[i] != Before[i];
}

double RunOnKeyBenchScreen(benchmark::State& state, std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
                         std::vector<TKeyCode> setUp, std::vector<TKeyCode> repeated,
                         const std::function<void()>& command) {
  TKeyBenchScreen* screen = nullptr;
  SetGraphicsScreenOpener([&]() -> std::unique_ptr<TPresenter> {
    auto made = std::make_unique<TKeyBenchScreen>(state, std::move(encoder), size, setUp, repeated);
    screen = made.get();
    return made;
  });
  // The counters are read before the graphics screen goes with LeaveGraphics.
  EnterGraphics();
  command();
  const auto keys = static_cast<double>(state.iterations());
  state.counters["bytes/key"] = static_cast<double>(screen->Bytes) / keys;
  if (screen->Cells > 0) state.counters["cells/key"] = static_cast<double>(screen->Cells) / keys;
  const double meanMs = screen->TotalMs / keys;
  state.counters["ms/key"] = meanMs;
  state.counters["max_ms"] = screen->MaxMs;
  LeaveGraphics();
  SetGraphicsScreenOpener(nullptr);
  return meanMs;
}
