// The real program in tmux when its terminal goes away or it is told to
// end: with hang-ups ignored in the shell it still ends once the terminal is
// gone, and a graph changed and never saved is kept, named at the next
// start and opened from there, the user's own file untouched.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "graph/graph_file.h"
#include "graph/graph_input.h"
#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace fs = std::filesystem;

namespace {

// Whether the process has gone (a zombie left to its parent counts as gone).
bool Gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// Polls until the process is gone or a generous deadline passed; the time
// it took is recorded for the report.
bool WaitGone(pid_t pid, const char* property) {
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(15);
  while (!Gone(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const auto took = std::chrono::steady_clock::now() - start;
  testing::Test::RecordProperty(
      property, std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  return true;
}

TEST(HangUpInTmux, WithHangUpsIgnoredTheProgramEndsOnceTheTerminalIsGone) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TTmuxSession session;
  ASSERT_TRUE(session.Started());
  session.TypeLine("trap '' HUP");
  session.TypeLine(VORNA_PATH);
  ASSERT_TRUE(session.WaitFor("About Vorna"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitGone("About Vorna"));
  const pid_t program = session.ChildOfShell();
  ASSERT_GT(program, 0);
  session.KillServer();
  EXPECT_TRUE(WaitGone(program, "ms_until_gone")) << "the program outlived its terminal";
  if (!Gone(program)) kill(program, SIGKILL);
}

struct TEndCase {
  const char* Name;
  int Signal;
  bool InEditor;  // the signal comes while the editor runs, else on the desktop
};

void PrintTo(const TEndCase& c, std::ostream* out) { *out << c.Name; }

class KeptInTmux : public testing::TestWithParam<TEndCase> {
 protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    fs::copy_file(ExamplePath("weighted.grf"), Session.Dir() / "net.grf");
  }

  // The one kept graph, or empty.
  std::string KeptGraph() {
    const fs::path state = Session.Dir() / "state" / "vorna";
    std::string found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(state, error)) {
      EXPECT_TRUE(found.empty()) << "one graph kept, not more";
      found = entry.path().string();
    }
    return found;
  }

  TTmuxSession Session;
};

// The weighted example with an eighth node of weight 7 and no edges; where
// the editor's cursor put it is not compared.
void ExpectEdited(const TGraph& kept) {
  std::unique_ptr<TGraph> original;
  ASSERT_TRUE(ReadGraphFile(original, ExamplePath("weighted.grf").string()));
  ASSERT_EQ(kept.NodeCount, 8);
  ASSERT_TRUE(kept.NodeWeights && kept.EdgeWeights && kept.Adjacency && kept.NodeX);
  EXPECT_EQ((*kept.NodeWeights)[8], 7);
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const bool old = i <= 7 && j <= 7;
      EXPECT_EQ(kept.Adjacency->At(i, j), old ? original->Adjacency->At(i, j) : 0) << i << "," << j;
      EXPECT_EQ(kept.EdgeWeights->At(i, j), old ? original->EdgeWeights->At(i, j) : 0);
    }
    if (i == 8) continue;
    EXPECT_EQ((*kept.NodeWeights)[i], (*original->NodeWeights)[i]);
    EXPECT_EQ((*kept.NodeX)[i], (*original->NodeX)[i]);
    EXPECT_EQ((*kept.NodeY)[i], (*original->NodeY)[i]);
  }
}

TEST_P(KeptInTmux, AChangedGraphIsKeptNamedAtTheNextStartAndOpened) {
  const TEndCase& c = GetParam();
  const std::string own = (Session.Dir() / "net.grf").string();
  const std::string ownBytes = ReadWholeFile(own);
  Session.TypeLine(std::string(VORNA_PATH) + " net.grf; echo \"status=$?\"");
  ASSERT_TRUE(Session.WaitFor("About Vorna"));
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitFor("│ Graph: net.grf"));
  const pid_t program = Session.ChildOfShell();
  ASSERT_GT(program, 0);
  Session.Keys({"F4"});
  ASSERT_TRUE(Session.WaitFor("Keys of the editor"));
  Session.Keys({"Insert", "C"});
  Session.Type("7");
  Session.Keys({"Enter"});
  if (!c.InEditor) {
    Session.Keys({"Escape"});
    ASSERT_TRUE(Session.WaitFor("│ Graph: net.grf"));
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the keys read
  }
  kill(program, c.Signal);
  ASSERT_TRUE(Session.WaitFor("status=" + std::to_string(128 + c.Signal)));
  EXPECT_TRUE(WaitGone(program, "ms_until_gone"));

  EXPECT_EQ(ReadWholeFile(own), ownBytes) << "the user's own file untouched";
  const std::string kept = KeptGraph();
  ASSERT_FALSE(kept.empty()) << "no graph kept";
  EXPECT_EQ(fs::path(kept).filename().string().rfind("net-", 0), 0u) << kept;
  EXPECT_EQ(fs::path(kept).extension(), ".GRF");
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, kept));
  ExpectEdited(*graph);

  Session.TypeLine("clear; " + std::string(VORNA_PATH) + "; echo \"status=$?\"");
  ASSERT_TRUE(Session.WaitFor("About Vorna"));
  Session.Keys({"Enter"});
  ASSERT_TRUE(Session.WaitFor("A changed graph was recovered"));
  EXPECT_TRUE(Session.WaitFor(fs::path(kept).filename().string()));
  Session.Keys({"y"});
  ASSERT_TRUE(Session.WaitGone("A changed graph was recovered"));
  EXPECT_TRUE(Session.WaitFor("│ Graph: <untitled>"));
  // Opened as a changed graph: Exit asks about it.
  Session.Keys({"M-x"});
  ASSERT_TRUE(Session.WaitFor("Save current graph?"));
  Session.Keys({"n"});
  EXPECT_TRUE(Session.WaitFor("status=0"));
  EXPECT_TRUE(fs::exists(kept)) << "kept until saved elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Signals, KeptInTmux,
                         testing::Values(TEndCase{"HangUpInTheEditor", SIGHUP, true},
                                         TEndCase{"TerminationOnTheDesktop", SIGTERM, false}),
                         [](const testing::TestParamInfo<TEndCase>& param) {
                           return std::string(param.param.Name);
                         });

}  // namespace
