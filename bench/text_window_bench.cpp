// Text windows on a large log: opening 100 MB (time, and the memory its
// lines take against the file's size) and scrolling it by a page (the rows
// and bytes a terminal is sent).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/text_viewer.h"
#include "shell/text_window.h"
#include "term/memory_terminal.h"
#include "tv/desktop.h"
#include "tv/globals.h"
#include "tv/program.h"

namespace {

constexpr size_t LogBytes = 100u << 20;

// A log of lines of varying length, written once for the whole run.
class TLargeLog {
public:
  TLargeLog() {
    char name[] = "/tmp/vorna-bench-log-XXXXXX";
    int fd = ::mkstemp(name);
    Path = name;
    std::string text;
    text.reserve(LogBytes + 200);
    for (unsigned i = 0; text.size() < LogBytes; ++i) {
      text += "2026-12-24 21:";
      text += std::to_string(10 + i % 50) + " INFO worker-" + std::to_string(i % 32) + " request ";
      text += std::to_string(i * 2654435761u) + " served in " + std::to_string(i % 997) + " ms";
      text.append(i % 61, '.');
      text += (i % 3 ? "\n" : "\r\n");
    }
    text.resize(LogBytes);
    FILE* file = ::fdopen(fd, "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  ~TLargeLog() { std::filesystem::remove(Path); }
  TLargeLog(const TLargeLog&) = delete;
  TLargeLog& operator=(const TLargeLog&) = delete;
  std::string Path;
};

const TLargeLog& LargeLog() {
  static const TLargeLog log;
  return log;
}

void BM_OpenTextWindowOn100MB(benchmark::State& state) {
  const std::string& path = LargeLog().Path;
  size_t held = 0, lines = 0;
  for (auto _ : state) {
    TTextWindow window(TRect(0, 0, 80, 23), path);
    held = window.Viewer->Lines->HeldBytes();
    lines = window.Viewer->Lines->Count();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["held_per_file_byte"] = static_cast<double>(held) / LogBytes;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LogBytes));
}
BENCHMARK(BM_OpenTextWindowOn100MB)->Unit(benchmark::kMillisecond);

int ChangedRows(const std::vector<TCell>& before, const std::vector<TCell>& after, int width) {
  int rows = 0;
  for (size_t start = 0; start < after.size(); start += static_cast<size_t>(width))
    for (size_t i = start; i < start + static_cast<size_t>(width); ++i)
      if (before[i].Char != after[i].Char || before[i].Attr != after[i].Attr) {
        ++rows;
        break;
      }
  return rows;
}

// One page down through the log on an 80 x 25 screen: the frame shows only
// the viewer's rows and the scroll bar's thumb anew.
void BM_ScrollTextWindowByAPage(benchmark::State& state) {
  TMemoryTerminal terminal;
  TApplication app(terminal);
  app.Init();
  auto* window = new TTextWindow(DeskTop->GetExtent(), LargeLog().Path);
  DeskTop->Insert(window);
  app.Present();
  TTextViewer& viewer = *window->Viewer;
  const int page = viewer.Size.Y - 1;
  int rows = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<TCell> before = terminal.Cells();
    int next = viewer.Delta.Y + page;
    viewer.ScrollTo(0, next > viewer.Limit.Y - viewer.Size.Y ? 0 : next);
    app.Present();
    rows = ChangedRows(before, terminal.Cells(), terminal.Size().Columns);
    bytes = terminal.LastFrameBytes();
  }
  state.counters["rows_written"] = rows;
  state.counters["frame_bytes"] = static_cast<double>(bytes);
  app.Done();
}
BENCHMARK(BM_ScrollTextWindowByAPage);

}  // namespace
