// Keeping a changed graph at the program's end must fit well inside the
// seconds a terminal emulator or a service manager gives before SIGKILL (and
// the program's own bound of three seconds): the largest graph, the complete
// 26-node one with every weight, written as a new file in the state
// directory, flushed to disk, takes a few milliseconds. Each iteration
// writes a new file (the names never repeat), removed afterwards.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "make_examples/example_graphs.h"
#include "shell/graph_recovery.h"

namespace {

void BM_KeepCompleteGraphForRecovery(benchmark::State& state) {
  const std::unique_ptr<TGraph> graph = MakeWeightedCompleteGraph(26, true);
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() /
      ("vorna-bench-state-" + std::to_string(getpid())) / "vorna";
  const std::string document = "complete.grf";
  std::time_t now = std::time(nullptr);
  for (auto _ : state) {
    const std::string kept = KeepRecoveryGraph(*graph, &document, directory.string(), now++);
    if (kept.empty()) state.SkipWithError("the graph was not kept");
  }
  std::filesystem::remove_all(directory.parent_path());
}
BENCHMARK(BM_KeepCompleteGraphForRecovery)->Unit(benchmark::kMillisecond);

}  // namespace
