// A graphics screen for the benchmarks of the loops that read keys on it
// (the editor, the step view): first the set-up keys, then the repeated
// ones, one iteration each, and Esc when the benchmark is done. Every key
// is shown before the next is read, as for a person typing. It counts the
// bytes each counted key sent (and, for blocks, the cells it changed) and
// times the slowest key from its read to the next read.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "present/blocks_encoder.h"
#include "present/terminal_presenter.h"
#include "term/keys.h"
#include "term/memory_terminal.h"

class TKeyBenchScreen : public TPresenter {
 public:
  TKeyBenchScreen(benchmark::State& state, std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
                  std::vector<TKeyCode> setUp, std::vector<TKeyCode> repeated);

  void Present(TFrameBuffer& frame) override;
  void Leave() override { Inner.Leave(); }

  size_t Bytes = 0;
  size_t Cells = 0;
  double MaxMs = 0;
  double TotalMs = 0;  // of the counted keys

 protected:
  std::optional<TScreenEvent> PollEvent() override { return std::nullopt; }
  TScreenEvent WaitEvent() override;

 private:
  using TClock = std::chrono::steady_clock;
  TKeyCode NextKey();
  void CountChangedCells();

  benchmark::State& State;
  TBlocksEncoder* Blocks;
  TMemoryTerminal Terminal;
  TTerminalPresenter Inner;
  std::vector<TKeyCode> SetUp, Repeated;
  size_t Next = 0;
  bool Counting = false;
  std::vector<TBlockCell> Before;
  TClock::time_point LastRead;
};

// Runs `command` on a TKeyBenchScreen of the encoder and size, the keys as
// given, and puts its counters per key into the state: bytes/key,
// cells/key (blocks), ms/key and max_ms. Returns the mean milliseconds a
// counted key took.
double RunOnKeyBenchScreen(benchmark::State& state, std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
                         std::vector<TKeyCode> setUp, std::vector<TKeyCode> repeated,
                         const std::function<void()>& command);
