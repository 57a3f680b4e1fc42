// The file dialog opened on a directory of 10,000 files: reading and
// sorting the entries, then drawing the dialog on an 80 x 25 screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "term/memory_terminal.h"
#include "tv/desktop.h"
#include "tv/file_dialog.h"
#include "tv/file_list.h"
#include "tv/globals.h"
#include "tv/program.h"

namespace {

constexpr int FileCount = 10000;

// Text files of varied names in both cases, and a few subdirectories,
// written once for the whole run.
class TLargeDirectory {
public:
  TLargeDirectory() {
    char name[] = "/tmp/vorna-bench-dir-XXXXXX";
    Path = ::mkdtemp(name);
    for (int i = 0; i < FileCount; ++i) {
      const std::string base = (i % 2 ? "Report-" : "notes_") + std::to_string((i * 7919) % FileCount);
      std::ofstream(Path + "/" + base + (i % 3 ? ".txt" : ".TXT")) << i;
    }
    for (int i = 0; i < 20; ++i) std::filesystem::create_directory(Path + "/dir" + std::to_string(i));
  }
  ~TLargeDirectory() { std::filesystem::remove_all(Path); }
  TLargeDirectory(const TLargeDirectory&) = delete;
  TLargeDirectory& operator=(const TLargeDirectory&) = delete;
  std::string Path;
};

void BM_OpenFileDialogOn10000Files(benchmark::State& state) {
  static const TLargeDirectory directory;
  TMemoryTerminal terminal;
  TApplication app(terminal);
  app.Init();
  const std::string wildCard = directory.Path + "/*.TXT";
  size_t entries = 0;
  for (auto _ : state) {
    auto* dialog = new TFileDialog("*.*", "Open a File", "~O~pen", 100);
    dialog->Options |= ofCentered;
    dialog->SetData(&wildCard);
    DeskTop->Insert(dialog);
    app.Present();
    entries = dialog->FileList->Entries.size();
    DeskTop->Remove(dialog);
    delete dialog;
  }
  state.counters["entries"] = static_cast<double>(entries);
  app.Done();
}
BENCHMARK(BM_OpenFileDialogOn10000Files)->Unit(benchmark::kMillisecond);

}  // namespace
